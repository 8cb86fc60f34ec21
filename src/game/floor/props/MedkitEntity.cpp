/*
 * Spends itself on a single revival. While enabled it listens for deaths, and each one makes it
 * search the board's soldier records until it finds a match and disables itself.
 */
#include "game/floor/props/MedkitEntity.h"

#include "game/battle/entities/RoleEntity.h"
#include "game/board/NodeManager.h"
#include "vantor/event/EventSystem.h"

void MedkitEntity::OnEnable() {
    Vantor::EventSystem::AddListener<&MedkitEntity::OnRoleDied>(Vantor::EventName::OnRoleDied, this);
}

void MedkitEntity::OnDisable() {
    Vantor::EventSystem::RemoveListener<&MedkitEntity::OnRoleDied>(Vantor::EventName::OnRoleDied, this);
}

void MedkitEntity::OnRoleDied(Ref<RoleEntity> /*role*/) {
    NodeManager& board = NodeManager::Instance();
    if (board.soldierInfos.empty()) return;
    // Looked up at a death rather than on enabling, and kept from then on.
    if (faction == Faction::None) faction = Get<RoleEntity>()->GetFaction();

    const auto fallen = std::ranges::find_if(
        board.soldierInfos, [this](const SoldierInfo& info) { return info.faction == faction && !info.IsResurrect; });
    if (fallen == board.soldierInfos.end()) return;
    // Marked before the spawn starts, so that another medkit's search passes over this record.
    fallen->IsResurrect = true;
    board.StartRoutine(board.SpawnSoldier(*fallen));
    SetEnabled(false);
}
