/*
 * Shows an arrested leader's name and avatar and keeps the figure walking about the cage. Init
 * starts the avatar load and the walking routine, which run independently. The routine has no end
 * of its own and runs until wandering_ is stopped.
 */
#include "game/home/Role_ArrestEntity.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/save/SaveRecords.h"
#include "game/home/Main_PlayerBase.h"
#include "game/ui/ranking/UI_PlayerInfo.h"
#include "vantor/assets/AssetsManager.h"
#include "vantor/tools/ObjectTools.h"

using Vantor::Tools::PlayTriggerAni;

void Role_ArrestEntity::Init(const EnemyArrestData& data) {
    m_txtName->SetText(data.name);
    // Hidden until ShowAvatar gets a sprite; if the load yields none, it stays hidden.
    m_imgAvatar->Object().SetActive(false);
    Vantor::AssetsManager::LoadAssetAsync<Sprite>(UI_PlayerInfo::AvatarAddress(data.iconId),
                                                  {this, &Role_ArrestEntity::ShowAvatar});
    PlayTriggerAni(m_ani, "CrouchIdle");
    // Keeps a second Init from leaving two routines moving the same figure.
    wandering_.Stop();
    wandering_ = StartRoutine(MoveToRandomPos());
}

void Role_ArrestEntity::ShowAvatar(const Sprite* avatar) const {
    if (!avatar) return;
    m_imgAvatar->sprite = avatar;
    m_imgAvatar->Object().SetActive(true);
}

Routine Role_ArrestEntity::MoveToRandomPos() {
    while (true) {
        const Vec3 destination = PickDestination();
        PlayTriggerAni(m_ani, "Run");
        Object().LookAt(destination);
        // The exact comparison relies on MoveTowards landing on the destination in its last step.
        while (Object().Position() != destination) {
            co_await NextFrame();
            Object().SetPosition(MoveTowards(Object().Position(), destination, m_moveSpeed * Time::Delta()));
        }
        PlayTriggerAni(m_ani, "CrouchIdle");
        co_await Seconds(m_moveInterval);
    }
}

Vec3 Role_ArrestEntity::PickDestination() const {
    Vec3 point = Object().Position();
    // Starting from the figure's own position, at distance 0, forces a first draw. With the
    // defaults, a point 2 units away is rejected (4 <= 9) and one 4 units away accepted (16).
    // After 20 tries the last point is used, however near.
    for (int i = 0; i < m_maxRetryTimes && SqrDistance(point, Object().Position()) <= m_minSqrDistance; ++i) {
        point = Main_PlayerBase::Instance().GetRandomPos();
    }
    return point;
}
