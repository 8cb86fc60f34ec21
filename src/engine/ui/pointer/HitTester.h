#pragma once

#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/SceneObject.h"

struct CanvasPlacement;

/// Finds what lies under a screen pixel: canvases on the screen first, then those in the world, then colliders.
/// Reach it as `Service<HitTester>()`.
class HitTester {
public:
    /// What a press there would land on.
    Ref<SceneObject> Topmost(Vec2 screenPoint);
    /// The object that would handle a press there; empty when nothing would, as on a plain backdrop.
    Ref<SceneObject> PressableAt(Vec2 screenPoint);
    /// Every rectangle that takes the pointer there, front to back. Lasts until the next test.
    std::span<SceneObject* const> CanvasHits(Vec2 screenPoint);

    /// Whether the object itself now handles a press, a click or a drag.
    static bool IsPressable(const SceneObject& object);

    /// Where on the screen the canvases' pressable objects are, as far as they show.
    std::vector<Rect> PressableRects() const;

private:
    void Collect(SceneObject& object, const CanvasPlacement& placement, Vec2 screenPoint);
    Ref<SceneObject> NearestCollider(Vec2 screenPoint) const;

    std::vector<SceneObject*> hits_;
};
