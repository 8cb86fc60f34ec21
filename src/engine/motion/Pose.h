#pragma once

#include "engine/core/Math.h"

/// How far an object is from where it rests.
struct Pose {
    Vec3 offset{0};  ///< In its parent's space.
    Vec3 turn{0};    ///< Pitch, yaw and roll about its own axes.
    Vec3 scale{1};   ///< A multiple of its own.

    /// Both at once.
    Pose With(const Pose& other) const { return {offset + other.offset, turn + other.turn, scale * other.scale}; }

    bool operator==(const Pose&) const = default;

    Pose Towards(const Pose& other, float share) const {
        return {Lerp(offset, other.offset, share), Lerp(turn, other.turn, share), Lerp(scale, other.scale, share)};
    }
};
