/*
 * Reads the player's units from the targeting manager and passes orders on to them, with no list
 * of its own.
 */
#include "game/floor/Squad.h"

#include "game/battle/BattleTargetingManager.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/data/tables/CardRows.h"
#include "vantor/tools/CoreExtensions.h"

const Squad::Roles& Squad::Units() {
    return BattleTargetingManager::Instance().Players();
}

bool Squad::Has(Ref<RoleEntity> unit) {
    return unit && Vantor::IndexOf(Units(), unit) >= 0;
}

void Squad::Send(const RoleEntity& unit, Vec3 point) {
    unit.Combat()->SetTarget({});
    unit.Movement()->MoveToPoint(point);
}

void Squad::SendAll(Vec3 point) {
    for (const auto unit : Units()) Send(*unit, point);
}

Squad::Roles Squad::OfCard(const Roles& units, int cardId) {
    Roles found = units;
    // Filters a copy, so the list that was passed in, which may be the one from `Units`, keeps all
    // its entries.
    std::erase_if(found, [=](Ref<RoleEntity> unit) { return unit->UnitsConfig()->id != cardId; });
    return found;
}
