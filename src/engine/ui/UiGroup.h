#pragma once

#include "engine/ui/UiElement.h"
#include "engine/ui/pointer/PointerHandlers.h"

/// Fades its object and all below it as one, and can take them out of the pointer's reach.
class UiGroup : public UiElement, public HitFilter {
public:
    float alpha = 1;
    bool takesPointer = true;

    void Affect(PaintState& state) const override { state.tint.a *= alpha; }
    bool AllowsHit(Vec2 /*screenPoint*/) const override { return takesPointer; }
};
