#pragma once

#include <vector>

#include "engine/core/Ref.h"

class RoleEntity;

/// One enemy that a room is going to spawn.
struct EnemyBody {
    int cardId = 0;
    int level = 1;
    int skillLevel = 0;
};

/// Who defends a room.
namespace EnemyRoster {

/// From up to `kindCount` of the opponent's cards.
std::vector<EnemyBody> Draw(int enemies, int capacity, int kindCount);

/// Gives a room's shields, medics and robbers what their skill levels earn them.
void ApplySkills(const std::vector<Ref<RoleEntity>>& enemies);

}  // namespace EnemyRoster
