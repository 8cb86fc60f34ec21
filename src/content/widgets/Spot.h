#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Align.h"

/// Where a widget lies in its parent. Offsets point right and up.
struct Spot {
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 offset;     ///< Of the widget's centre, from the centre of its anchors.
    Vec2 sizeDelta;  ///< Beyond the box between its anchors.
    float grow = 0;
};

/// Pins its own `corner` at `offset` from the same corner of the parent.
constexpr Spot At(Vec2 corner, Vec2 offset, Vec2 size) {
    return {corner, corner, offset + (Align::kCenter - corner) * size, size};
}
/// Puts its centre at `offset` from a corner of the parent, as for a badge that straddles an edge.
constexpr Spot Around(Vec2 corner, Vec2 offset, Vec2 size) {
    return {corner, corner, offset, size};
}
constexpr Spot Centered(Vec2 size, Vec2 offset = {}) {
    return Around(Align::kCenter, offset, size);
}

/// The part of the parent between two fractions of it, less the insets.
constexpr Spot Between(Vec2 min, Vec2 max, Insets insets = {}) {
    return {min, max, Vec2(insets.left - insets.right, insets.bottom - insets.top) / 2.0F, -insets.Total()};
}
/// Insets are left, top, right, bottom; a negative one overhangs.
constexpr Spot Fill(Insets insets = {}) {
    return Between(Align::kBottomLeft, Align::kTopRight, insets);
}
constexpr Spot Inset(float onAllSides) {
    return Fill(Insets::All(onAllSides));
}

// A strip along one edge, `gap` away from it and `margin` short at both ends.
constexpr Spot DockTop(float height, float gap = 0, float margin = 0) {
    return Between(Align::kTopLeft, Align::kTopRight, {margin, gap, margin, -gap - height});
}
constexpr Spot DockBottom(float height, float gap = 0, float margin = 0) {
    return Between(Align::kBottomLeft, Align::kBottomRight, {margin, -gap - height, margin, gap});
}
constexpr Spot DockLeft(float width, float gap = 0, float margin = 0) {
    return Between(Align::kBottomLeft, Align::kTopLeft, {gap, margin, -gap - width, margin});
}
constexpr Spot DockRight(float width, float gap = 0, float margin = 0) {
    return Between(Align::kBottomRight, Align::kTopRight, {-gap - width, margin, gap, margin});
}

/// For a child of a row, column or grid, which places it.
constexpr Spot Sized(float width, float height) {
    return Centered({width, height});
}
/// For a child of a row or column that takes a share of the length left over. `across` is its other length.
constexpr Spot Growing(float across, float share = 1) {
    Spot spot = Sized(across, across);
    spot.grow = share;
    return spot;
}

/// The whole screen, from within a page that keeps to the safe area.
inline constexpr Spot kFullBleed = Inset(-300);
