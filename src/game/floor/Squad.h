#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class RoleEntity;

/// The player's living units, as the rooms give them orders.
namespace Squad {

using Roles = std::vector<Ref<RoleEntity>>;

const Roles& Units();
bool Has(Ref<RoleEntity> unit);

/// The unit drops its target and goes there.
void Send(const RoleEntity& unit, Vec3 point);
void SendAll(Vec3 point);

/// Those of the units that are that card's.
Roles OfCard(const Roles& units, int cardId);

}  // namespace Squad
