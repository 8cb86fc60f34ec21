// How a room is offered, chosen and broken into.

#include "engine/motion/Animator.h"
#include "game/battle/BattleTargetingManager.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/floor/DoorEntity_Trigger.h"
#include "game/floor/DownstairTrigger.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/LineUp.h"
#include "game/floor/Nearest.h"
#include "game/floor/RoomEntity.h"
#include "game/floor/Squad.h"
#include "game/flow/BuildingManager.h"
#include "vantor/tools/ObjectTools.h"

namespace {

// The beats of a breach, in seconds.
constexpr float kSetOffTime = 0.1F;
constexpr float kPauseBeforeKick = 0.2F;
// Seconds from the start of the kick's animation until the door gives way.
constexpr float kKickTime = 0.5F;

FloorEntity_New& CurrentFloor() {
    return *BuildingManager::Instance().currentFloor;
}

}  // namespace

// The flag lifts the availability test, so that every door counts. The result is empty when no
// door passes, which callers have to check.
Ref<DoorEntity_Trigger> RoomEntity::GetNearestDoor(const SceneObject& curTs, bool isIgnoreAvailable) const {
    return Nearest(doors, curTs.Position(), [=](const auto& door) { return isIgnoreAvailable || door.IsAvailable(); });
}

// An idle icon goes to the door nearest the start room, available or not. The other kind uses the
// same search as `SelectRoom`, so the icon marks the door that the squad will break in through.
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

// `SelectRoom` is tested last because it already starts the breach. The count goes up before the
// report, which includes it.
void RoomEntity::OnPointerClick(const PointerEvent& /*event*/) {
    if (!m_canSelect || m_isDragging || !SelectRoom()) return;
    ++CurrentFloor().fightTimes;
    CurrentFloor().OnSelectNext();
    ReportProgress("floor_{0}_fight_{1}");
}

// Every refusal comes before anything has started. True means that the squad has set off, not that
// it is inside.
bool RoomEntity::SelectRoom() {
    if (State != RoomState::Reachable || Squad::Units().empty()) return false;
    const auto door = GetNearestDoor(CurrentFloor().CurrentRoomTrans(), false);
    if (!door) return false;

    Log::Info("选择房间 {0}", roomIndex);
    const bool isFoward = door->IsEnteredFromForward(*this);
    // `LineUp` makes the first unit of its list the kicker, so the list is taken only after the
    // sorting.
    BattleTargetingManager::Instance().SortPlayersByReach();
    StartRoutine(WaitForPlayerArrivePoint(Squad::Units(), door, isFoward,
                                          isFoward ? door->ForwardRoot() : door->BackwardRoot()));
    return true;
}

bool RoomEntity::SelectStair() const {
    return Type == RoomType::Stair && stair && stair->ToNextFloor();
}

// The arguments are taken by value, so the routine keeps its own list and references across its
// waits.
Routine RoomEntity::WaitForPlayerArrivePoint(Roles players, Ref<DoorEntity_Trigger> door, bool isFoward,
                                             Ref<SceneObject> doorPoints) {
    // The units start walking here, before the first wait.
    LineUp lineUp(std::move(players), *doorPoints);
    co_await Seconds(kSetOffTime);
    while (!lineUp.Advance()) co_await NextFrame();
    // Empty when the whole squad fell on the way; the door then stays shut.
    const Ref<RoleEntity> kicker = lineUp.Finish();
    if (!kicker) co_return;

    co_await Seconds(kPauseBeforeKick);
    Vantor::Tools::PlayTriggerAni(kicker->GetAnimator(), "KickDoor");
    co_await Seconds(kKickTime);
    // The target is this room's own position, beyond the door. Whoever is in the squad by now is
    // sent, not the list that lined up.
    Squad::SendAll(Position());
    door->Kick(isFoward);
}
