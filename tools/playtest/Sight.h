#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class SceneObject;

/// What a player can see of the scene, worked out without drawing it.
namespace Sight {

/// Depth first, and good for this frame only.
std::vector<const SceneObject*> ActiveObjects();

/// The middle of what shows of the object, in screen pixels; none when it is off the screen, clipped or faded out.
std::optional<Vec2> PlaceOf(const SceneObject& object);

/// Its text on one line and without tags; empty when it has none.
std::string TextOf(const SceneObject& object);

/// Whether a press at `place` would go to something that has nothing to do with the object.
bool IsCovered(const SceneObject& object, Vec2 place);

/// A line for each visible text and pressable object, with its place and path.
std::string Describe();

}  // namespace Sight
