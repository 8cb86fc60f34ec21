#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/ui/Align.h"

/// Lengths are in canvas units, and shrink with the text.
struct TextStyle {
    float size = 40;  ///< The height of an em.
    Vec2 align = Align::kCenter;
    bool wrap = false;         ///< Breaks lines at the rectangle's width.
    float minSize = 0;         ///< Above 0, the text shrinks as far as this size to fit its rectangle.
    bool ellipsis = false;     ///< A single line that is still too wide is cut short.
    float lineHeight = 1.15F;  ///< In ems.
    float outline = 0;         ///< Width; at most a sixth of the size is drawn.
    float shadow = 0;          ///< How far a copy of the outline drops below the text.
    Color outlineColor = kBlack;
    bool tags = true;  ///< Off for what a player typed.

    bool operator==(const TextStyle&) const = default;
};
