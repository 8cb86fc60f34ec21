/*
 * Leads the squad off the floor once the stair's room is cleaned. A tap, or a call to ToNextFloor,
 * just sets the units walking; the change of floor is asked for when one of them touches the
 * trigger. `isActived` then remembers that the change was granted, for the units still on their
 * way.
 */
#include "game/floor/DownstairTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/RoomEntity.h"
#include "game/floor/Scenery.h"
#include "game/floor/Squad.h"
#include "game/flow/BuildingManager.h"

namespace {

constexpr float kDistanceToWall = 10;  ///< World units from the stair back to the wall behind it.

}  // namespace

void DownstairTrigger::ShowStair() const {
    wall->SetActive(false);
    stair->SetActive(true);
    DetectWall();
    playerDetector->SetActive(true);
}

void DownstairTrigger::DetectWall() const {
    Scenery::ClearPassage(Object(), Object().Position() - Object().Forward() * kDistanceToWall);
}

void DownstairTrigger::UpdateMeshRenderers(RoomState state) const {
    const MaterialPtr& material = BuildingManager::Instance().MaterialFor(state);
    meshRoot->ForEachInChildren<MeshRenderer>([&](MeshRenderer& renderer) { renderer.sharedMaterial = material; });
}

void DownstairTrigger::RestartDetector() const {
    playerDetector->SetActive(false).SetActive(true);
}

bool DownstairTrigger::IsRoomCleaned() const {
    return room && room->State == RoomState::Cleaned;
}

bool DownstairTrigger::ToNextFloor() const {
    if (!IsRoomCleaned()) return false;
    for (const auto unit : Squad::Units()) unit->Movement()->MoveToPoint(Object().Position());
    return true;
}

void DownstairTrigger::OnPointerClick(const PointerEvent& /*event*/) {
    if (!IsRoomCleaned() || !m_canSelect) return;
    ToNextFloor();
    // Ends the choice of the next room, which also makes the exit's stair unselectable, so a
    // second tap on it is ignored.
    BuildingManager::Instance().currentFloor->OnSelectNext();
}

void DownstairTrigger::OnTriggerEntered(Collider& other) {
    const Ref<RoleEntity> unit = other.Get<RoleEntity>();
    if (!IsRoomCleaned() || !Squad::Has(unit)) return;
    // While EnterNextFloor returns false, each further touch by a squad member asks again. After
    // it has returned true it is not called again, and units that arrive later go straight to
    // Clear.
    if (!isActived) isActived = BuildingManager::Instance().EnterNextFloor();
    if (isActived) unit->Clear();
}
