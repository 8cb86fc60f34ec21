#pragma once

#include "engine/core/Math.h"

/// Places in a rectangle as fractions of its size, from its bottom left: for anchors, pivots and alignments.
namespace Align {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5F, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5F};
inline constexpr Vec2 kCenter{0.5F, 0.5F};
inline constexpr Vec2 kRight{1, 0.5F};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5F, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace Align

/// Also the index of that axis in a vector.
enum Axis { kHorizontal, kVertical };

/// Distances inward from the edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
};
