/*
 * Gives the role entity a row in which only the health is set.
 */
#include "game/floor/props/BunkerEntity.h"

#include "game/battle/entities/RoleEntity.h"

void BunkerEntity::Init() {
    roleEntity = Object().GetInParents<RoleEntity>();
    row_ = {.hp = bunkerHealth};
    roleEntity->Init(row_, Faction::None, true);
}
