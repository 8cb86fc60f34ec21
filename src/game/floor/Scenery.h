#pragma once

#include "engine/core/Math.h"

class SceneObject;

/// Doorways, stairs and safes make room for themselves. Scenery is known by name, and goes whole at any overlap.
namespace Scenery {

/// Switches off the walls and furniture in a passage that runs along `owner`'s z, from a point on the floor.
void ClearPassage(const SceneObject& owner, Vec3 foot);

/// Switches off the furniture around a safe.
void ClearAround(const SceneObject& safe);

}  // namespace Scenery
