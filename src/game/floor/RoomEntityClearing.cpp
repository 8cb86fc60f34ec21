// How a room's fight ends, and what follows it.

#include "engine/motion/FeedbackPlayer.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/board/NodeManager.h"
#include "game/camera/CameraController_New.h"
#include "game/data/CardIds.h"
#include "game/floor/DownstairTrigger.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/RoomEntity.h"
#include "game/floor/Squad.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/hud/View_GamePage.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/CanvasTools.h"
#include "vantor/tools/ComponentExtensions.h"
#include "vantor/tools/CoreExtensions.h"

namespace {

constexpr float kPayoutDelay = 1;  ///< Seconds from the clear until a safe pays its bricks.

/// One that destroyed itself is dying with all its health.
bool IsDown(Ref<RoleEntity> enemy) {
    return !enemy || enemy->IsDead() || enemy->IsDying();
}

/// What that card's bond on the board is worth, if there is one.
std::optional<float> BondValue(int cardId) {
    const NodeManager& board = NodeManager::Instance();
    const auto level = board.BuffLevels.find(cardId);
    if (level == board.BuffLevels.end() || level->second <= 0) return std::nullopt;
    return board.BuffValues.at(cardId);
}

void RestoreShields(float share) {
    Log::Info("房间清理完成，回复护盾 {0}%", ToText(share));
    for (const auto shield : Squad::OfCard(Squad::Units(), CardIds::kShield)) shield->Health()->HealShield(share);
}

/// Each medic heals whoever is weakest by then, by a share of the medic's own health.
void TendWounded(float share) {
    const Squad::Roles medics = Squad::OfCard(Squad::Units(), CardIds::kMedic);
    Log::Info("房间清理完成，{0}个单位 回复血量 {1}%", medics.size(), ToText(share * 100));
    for (const auto medic : medics) {
        const auto weakest =
            std::ranges::min(Squad::Units(), {}, [](auto unit) { return unit->Health()->CurrentHealth(); });
        weakest->Health()->HealHp(medic->Health()->MaxHealth() * share);
    }
}

void ReloadSquad() {
    for (const auto unit : Squad::Units()) {
        IWeapon& weapon = *unit->Weapon();
        if (weapon.CurrentBullets() < weapon.MagazineCapacity()) weapon.Reload();
    }
}

}  // namespace

void RoomEntity::OnUpdate() {
    if (State != RoomState::Activing || spawnsUnderWay_ > 0 || (enemies.empty() && spawnsBegun_ == 0)) return;
    if (!std::ranges::all_of(enemies, IsDown)) return;

    if (IsSafeBoxSpared()) {
        if (!IsDown(safeBoxEntity)) safeBoxEntity->SetFaction(Faction::Enemy);
        enemies.push_back(safeBoxEntity);
    } else {
        OnCleared();
    }
}

/// A guarded safe is no target until its guards are down.
bool RoomEntity::IsSafeBoxSpared() const {
    return Type == RoomType::BattleAndCash && Vantor::IndexOf(enemies, safeBoxEntity) < 0;
}

void RoomEntity::OnCleared() {
    State = RoomState::Cleaned;
    ReportProgress("floor_{0}_clear_{1}");
    UpdateMeshRenderers();
    PlayFeedback(FxCleared);
    CameraController_New::Instance().ShowActivingRoomCamera(false, false);
    HealingHpAndShield();

    if (Type == RoomType::Stair) {
        GoDownstair();
    } else if (Type == RoomType::President) {
        CameraController_New::Instance().ShowActivingRoomCamera(true, true);
        StartRoutine(ArrestPresident());
    } else {
        PayAndOpenNext();
        ReloadSquad();
        ResetPlayerPos();
    }
}

void RoomEntity::PayAndOpenNext() {
    const Ref<FloorEntity_New> floor = BuildingManager::Instance().currentFloor;
    if (!HasSafeBox()) return floor->ShowNewRoom();
    Vantor::Delay(*this, kPayoutDelay, [this, floor] {
        GetBrick();
        floor->ShowNewRoom();
    });
}

void RoomEntity::HealingHpAndShield() {
    if (const auto share = BondValue(CardIds::kShield)) RestoreShields(*share);
    if (const auto share = BondValue(CardIds::kMedic)) TendWounded(*share);
}

void RoomEntity::GoDownstair() const {
    // Its set-up has reported it; the squad goes on, as the stair would have taken it.
    if (!stair) {
        BuildingManager::Instance().EnterNextFloor();
        return;
    }
    stair->RestartDetector();
    stair->UpdateMeshRenderers(State);
    Squad::SendAll(stair->Object().Position());
}

/// The squad forms up as its cards stood on the board.
void RoomEntity::ResetPlayerPos() const {
    const SceneObject& slots = NodeManager::Instance().NodeRoot->SetPosition(Position());
    for (const auto unit : Squad::Units()) Squad::Send(*unit, slots.Child(unit->NodeIndex()).Position());
}

void RoomEntity::GetBrick() const {
    GameManager::Instance().AddLevelBrick(brickCount);
    if (const auto page = Vantor::UIManager::GetPage<View_GamePage>()) {
        page->PlayBrickFx(brickCount, Vantor::Tools::WorldPosConvertToScreenPos(safeBoxEntity->Position()));
    }
}
