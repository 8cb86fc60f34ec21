#pragma once

#include "engine/ui/UiElement.h"
#include "engine/ui/pointer/PointerHandlers.h"

/// Nothing on or below its object is painted or hit outside its rectangle.
class ClipArea : public UiElement, public HitFilter {
public:
    void Affect(PaintState& state) const override {
        state.clip = state.clip.Intersection(state.placement.ScreenBounds(GetRect().LocalRect()));
    }
    bool AllowsHit(Vec2 screenPoint) const override { return GetRect().ContainsScreenPoint(screenPoint); }
};
