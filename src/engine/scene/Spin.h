#pragma once

#include "engine/core/Math.h"

class SceneObject;

/// Whose axes a direction or a position is given in.
enum class Space { Self, World };

/// Turns an object further about an axis through its origin. A zero axis turns nothing.
void Spin(SceneObject& object, Vec3 axis, float degrees, Space space);
