#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/ImmediateGui.h"

/// Finds each button of a developer's panel a place where it covers none of the game's controls: its own row when
/// that is free, else the nearest free row below it, else above it. A control as large as half the screen is a
/// backdrop, which stays within reach beside the panel.
class PanelPlaces {
public:
    /// Looks at the controls as they are now. `rowPitch` in pixels.
    void Begin(float rowPitch);

    /// None when the column has no free row left.
    std::optional<GuiRect> Place(GuiRect wanted);

private:
    bool IsFree(const GuiRect& rect) const;

    float rowPitch_ = 0;
    std::vector<Rect> controls_;
    std::vector<Rect> taken_;
};
