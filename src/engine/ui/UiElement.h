#pragma once

#include "engine/core/Color.h"
#include "engine/ui/CanvasPlacement.h"
#include "engine/ui/UiRect.h"

class DrawList;

/// What an object on a canvas hands down to its children when it is painted.
struct PaintState {
    CanvasPlacement placement;
    Color tint;
    Rect clip;  ///< In screen pixels.
};

/// A component that lives in its object's rectangle.
class UiElement : public Component {
public:
    /// Adds one to an object that has none.
    UiRect& GetRect() const {
        if (!rect_) rect_ = Object().GetOrAdd<UiRect>();
        return *rect_;
    }

    /// Changes how this object and all below it are painted.
    virtual void Affect(PaintState& /*state*/) const {}
    virtual void OnResized() {}

private:
    mutable Ref<UiRect> rect_;
};
