// How a room dresses itself and takes part in the choice. Its encounter and its clearing have files of their own.

#include "game/floor/RoomEntity.h"

#include "engine/motion/Animator.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/battle/BattleTargetingManager.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/battle/weapons/IWeapon.h"
#include "game/floor/DoorEntity_Trigger.h"
#include "game/floor/DownstairTrigger.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/LineUp.h"
#include "game/floor/Nearest.h"
#include "game/floor/RoomIcon.h"
#include "game/floor/Squad.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GameManager.h"
#include "game/services/AnalyticsWrap.h"
#include "game/ui/SpriteLoading.h"
#include "vantor/tools/CoreExtensions.h"
#include "vantor/tools/ObjectTools.h"

namespace {

constexpr float kFurnitureHealth = 10;

// The beats of a breach, in seconds.
constexpr float kSetOffTime = 0.1F;
constexpr float kPauseBeforeKick = 0.2F;
constexpr float kKickTime = 0.5F;

FloorEntity_New& CurrentFloor() {
    return *BuildingManager::Instance().currentFloor;
}

SceneObject& PartOf(const SceneObject& style, std::string_view name, int usualIndex) {
    const Ref<SceneObject> named = style.Find(name);
    return named ? *named : style.Child(usualIndex);
}

}  // namespace

bool RoomEntity::HasEnemies() const {
    using enum RoomType;
    return Type == Battle || Type == BattleAndCash || Type == RoomType::Stair || Type == President;
}

void RoomEntity::Init() {
    State = Type == RoomType::Prepare ? RoomState::Reachable : RoomState::UnReachable;
    roomIndex = Vantor::IndexOf(CurrentFloor().rooms, this);
    SetRoomStyle();
    SetStair();
    SetFurniture();
    if (HasEnemies()) FindSpawnAreas();
    InitIcon();
    if (m_fxCanSelect) m_fxCanSelect->SetActive(false);
    FindMeshRenderers();
    UpdateMeshRenderers();
    m_isDragging = false;
}

void RoomEntity::SetRoomStyle() {
    const SceneObject& style = styleRoot->Child(Random::Range(0, styleRoot->ChildCount()));
    for (SceneObject& child : styleRoot->Children()) child.SetActive(&child == &style);
    furnitureRoot = PartOf(style, "Furniture", 0);
    cashRoot = PartOf(style, "Cash", 1);
    enemyRoot = PartOf(style, "Enemy", 2);
    furnitureRoot->SetActive(Type != RoomType::Prepare);
}

void RoomEntity::SetStair() {
    stair = Object().GetInChildren<DownstairTrigger>();
    if (Type != RoomType::Stair) {
        if (stair) stair->HideStair();
        return;
    }
    if (!stair) return Log::Error("楼梯房没有绑定楼梯");
    stair->room = this;
    stair->ShowStair();
    stair->UpdateMeshRenderers(State);
}

void RoomEntity::SetFurniture() const {
    static const Units_Entity row{.hp = kFurnitureHealth};
    for (const auto prop : furnitureRoot->GetAllInChildren<RoleEntity>()) prop->Init(row, Faction::None, true);
}

void RoomEntity::FindSpawnAreas() {
    for (const SceneObject& area : enemyRoot->Children()) {
        spawnCenterPos.push_back(area.Position());
        spawnAreaSize.push_back(area.Get<BoxCollider>()->Size() / 2.0F);
    }
}

void RoomEntity::InitIcon() {
    RefreshIconVisible(false);
    if (const auto address = RoomIconAddress(Type, IsUnknown); address && m_imgType)
        LoadSpriteInto(m_imgType, *address);
}

void RoomEntity::RefreshIconVisible(bool visible) const {
    if (m_goImgType) m_goImgType->SetActive(visible);
}

void RoomEntity::FindMeshRenderers() {
    for (const auto root : {roomRoot, wallRoot, furnitureRoot}) {
        root->ForEachInChildren<MeshRenderer>([this](MeshRenderer& found) { meshRenderers.emplace_back(found); });
    }
}

void RoomEntity::UpdateMeshRenderers() const {
    const MaterialPtr& material = BuildingManager::Instance().MaterialFor(State);
    for (const auto renderer : meshRenderers) {
        if (renderer) renderer->sharedMaterial = material;  // Furniture that broke is gone.
    }
}

Ref<DoorEntity_Trigger> RoomEntity::GetNearestDoor(const SceneObject& curTs, bool isIgnoreAvailable) const {
    return Nearest(doors, curTs.Position(), [=](const auto& door) { return isIgnoreAvailable || door.IsAvailable(); });
}

void RoomEntity::ShowDoorIcon(bool isIdle) {
    const FloorEntity_New& floor = CurrentFloor();
    const auto door = GetNearestDoor(isIdle ? floor.rooms.front()->Object() : floor.CurrentRoomTrans(), isIdle);
    if (!door) return;
    door->ShowRoomIcon(Type, IsUnknown, isIdle);
    door->SetTargetRoom(this);
}

void RoomEntity::HideDoorIcon() const {
    for (const auto door : doors) door->HideIcon();
}

void RoomEntity::OnPointerClick(const PointerEvent& /*event*/) {
    if (!m_canSelect || m_isDragging || !SelectRoom()) return;
    ++CurrentFloor().fightTimes;
    CurrentFloor().OnSelectNext();
    ReportProgress("floor_{0}_fight_{1}");
}

bool RoomEntity::SelectRoom() {
    if (State != RoomState::Reachable || Squad::Units().empty()) return false;
    const auto door = GetNearestDoor(CurrentFloor().CurrentRoomTrans(), false);
    if (!door) return false;

    Log::Info("选择房间 {0}", roomIndex);
    const bool isFoward = door->IsEnteredFromForward(*this);
    BattleTargetingManager::Instance().SortPlayersByReach();
    StartRoutine(WaitForPlayerArrivePoint(Squad::Units(), door, isFoward,
                                          isFoward ? door->ForwardRoot() : door->BackwardRoot()));
    return true;
}

void RoomEntity::SelectStair() const {
    if (Type == RoomType::Stair && stair) stair->ToNextFloor();
}

Routine RoomEntity::WaitForPlayerArrivePoint(Roles players, Ref<DoorEntity_Trigger> door, bool isFoward,
                                             Ref<SceneObject> doorPoints) {
    LineUp lineUp(std::move(players), *doorPoints);
    co_await Seconds(kSetOffTime);
    while (!lineUp.Advance()) co_await NextFrame();
    const Ref<RoleEntity> kicker = lineUp.Finish();
    if (!kicker) co_return;

    co_await Seconds(kPauseBeforeKick);
    Vantor::Tools::PlayTriggerAni(kicker->GetAnimator(), "KickDoor");
    co_await Seconds(kKickTime);
    Squad::SendAll(Position());
    door->Kick(isFoward);
}

void RoomEntity::ReportProgress(std::string_view pattern) const {
    const BuildingManager& building = BuildingManager::Instance();
    const GameManager& match = GameManager::Instance();
    const std::string progress = Filled(pattern, building.currentFloorIndex + 1, building.currentFloor->fightTimes);
    AnalyticsWrap::DesignEvent(match.BuildingLv(), progress, match.AIDifficulty());
}
