#pragma once

#include "engine/ui/UiRect.h"
#include "engine/ui/pointer/PointerHandlers.h"

/// Sits on a mask that covers the screen, and lets the pointer through it in one rectangle.
class MaskControl : public Component, public HitFilter {
public:
    void SetMask(Ref<SceneObject> hole) { mask = hole; }

    /// A hole that is not shown is closed: nobody should press what they cannot see.
    bool AllowsHit(Vec2 screenPoint) const override {
        return !mask || !mask->IsActive() || !mask->Get<UiRect>()->ContainsScreenPoint(screenPoint);
    }

private:
    Ref<SceneObject> mask;
};
