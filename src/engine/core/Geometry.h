#pragma once

#include <limits>

#include "engine/core/Math.h"

/// An axis-aligned rectangle; y points up. It is empty when it has no area: a line, a point, or `kNoRect`.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0F; }
    float Area() const { return IsEmpty() ? 0 : Size().x * Size().y; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    /// From `min` up to but not including `max`, so that rectangles side by side never hold the same point.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    /// `inner` lies within it, edges included.
    bool Contains(const Rect& inner) const {
        return glm::all(glm::greaterThanEqual(inner.min, min)) && glm::all(glm::lessThanEqual(inner.max, max));
    }
    /// They share some area: rectangles that only touch do not overlap, and an empty one overlaps nothing.
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    /// They meet, if only along an edge or at a corner. A line or a point touches what it lies on; `kNoRect` nothing.
    bool Touches(const Rect& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// The smallest rectangle round both. An empty one adds nothing, wherever it lies.
    Rect Union(const Rect& other) const {
        if (IsEmpty()) return other;
        return other.IsEmpty() ? *this : Rect{glm::min(min, other.min), glm::max(max, other.max)};
    }
    /// Grows to hold `point`; from `kNoRect`, the rectangle of that point alone.
    void Include(Vec2 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    bool operator==(const Rect&) const = default;
};

/// Holds nothing: the start from which `Include` grows a rectangle.
inline constexpr Rect kNoRect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) / 2.0F; }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

/// Holds nothing: the start from which `Include` grows a box.
inline constexpr Bounds kNoBounds{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};
