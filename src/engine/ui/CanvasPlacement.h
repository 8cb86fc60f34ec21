#pragma once

#include <optional>

#include "engine/core/Geometry.h"

class Camera;
class SceneObject;

/// How the local space of an object on a canvas appears on the screen.
struct CanvasPlacement {
    Mat4 matrix{1};                  ///< To screen pixels, or to the world when there is a camera.
    const Camera* camera = nullptr;  ///< Only for a canvas in the world.

    /// None for an object that no canvas shows.
    static std::optional<CanvasPlacement> Of(const SceneObject& object);
    CanvasPlacement OfChild(const SceneObject& child) const;

    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    /// Empty when a corner lies behind the camera.
    Rect ScreenBounds(const Rect& local) const;
};
