#include "game/floor/props/BunkerEntity.h"

#include "game/battle/entities/RoleEntity.h"

void BunkerEntity::Init() {
    roleEntity_ = Object().GetInParents<RoleEntity>();
    row_ = {.hp = bunkerHealth};
    roleEntity_->Init(row_, Faction::None, true);
}
