// How an entity dies.

#include "engine/motion/FeedbackPlayer.h"
#include "engine/physics/Collider.h"
#include "game/battle/BattleTargetingManager.h"
#include "game/battle/components/HealthComponent.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/board/NodeManager.h"
#include "game/data/tables/CardRows.h"
#include "game/data/tables/RaidRows.h"
#include "game/floor/DoorEntity.h"
#include "game/flow/BuildingManager.h"
#include "game/ui/hud/View_GamePage.h"
#include "game/ui/overhead/UI_RoleLevel.h"
#include "vantor/event/EventSystem.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/ComponentExtensions.h"

namespace {

// Seconds that a body stays.
constexpr float kSquadBodyTime = 1;
constexpr float kOtherBodyTime = 3;

}  // namespace

void RoleEntity::OnHealthComponentDeath() {
    if (isDying_) return;
    // Set before anything is announced, so a listener that deals damage during `OnRoleDied` cannot
    // start the death again.
    isDying_ = true;

    if (!isBuilding_) RecordFall();
    Vantor::EventSystem::Dispatch(Vantor::EventName::OnRoleDied, Ref(*this));
    if (!isBuilding_) Vantor::UIManager::GetPage<View_GamePage>()->AddCoin(KillCoins());
    BattleTargetingManager::Instance().UnregisterRole(*this);

    if (isBuilding_) {
        // A broken door stays in the scene: the early return skips `HandleDeath` with its delayed
        // switch-off, so the health bar has to be turned off here.
        if (const auto door = Get<DoorEntity>()) {
            door->BreakDoor();
            DisableHealthbar();
            return;
        }
        // The wreck remains for 3 seconds, and its colliders would keep blocking the way
        // meanwhile.
        Object().ForEachInChildren<Collider>([](Collider& collider) { collider.SetEnabled(false); });
    }
    HandleDeath();
}

// Covers the body alone: the event, the coins and the unregistering are done by
// `OnHealthComponentDeath` before it calls this.
void RoleEntity::HandleDeath() {
    DisableHealthbar();
    if (stateMachine_) stateMachine_->StopMachine();
    if (movement_) movement_->Disable();
    if (ui_RoleLevel) ui_RoleLevel->Hide();
    PlayAnimation("Die");
    if (isBuilding_) {
        PlayFeedback(FxDieFeedback_Enemy);
        PlayFeedback(Sound_Die);
    }
    // The side matters only for units: a building stays 3 seconds whatever its faction, a squad
    // soldier 1.
    const float bodyTime = isBuilding_ || faction == Faction::Enemy ? kOtherBodyTime : kSquadBodyTime;
    Vantor::Delay(*this, bodyTime, [this] { Object().SetActive(false); });
}

float RoleEntity::KillCoins() const {
    // Level 3 with a `kill_coin` of 5 pays 15. `enemyBuildingEntity` must hold a value by now.
    return static_cast<float>(level * BuildingManager::Instance().enemyBuildingEntity.value().kill_coin);
}

void RoleEntity::RecordFall() const {
    NodeManager::Instance().soldierInfos.push_back(
        {.cardId = unitsConfig_->id, .level = level, .position = Position(), .faction = faction});
}

void RoleEntity::DisableHealthbar() const {
    // The bar is reached through `HealthComponent`, so an entity with another kind of `IHealth` is
    // passed over.
    if (const auto health = health_.As<HealthComponent>()) health->DisableHealthbar();
}
