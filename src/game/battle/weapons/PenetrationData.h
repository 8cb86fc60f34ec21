#pragma once

#include <cmath>

#include "engine/core/Math.h"

/// How many bodies a shot may pass through, and the share of its damage that is left after each.
struct PenetrationData {
    bool enabled = false;
    int count = 0;
    float damageRatio = 0.5F;

    static constexpr PenetrationData Default() { return {}; }
    static constexpr PenetrationData Create(int penetrationCount, float damageRatio) {
        return {penetrationCount > 0, penetrationCount, Clamp01(damageRatio)};
    }

    float CalculateDamage(float baseDamage, int currentPenetration) const {
        if (!enabled || currentPenetration <= 0) return baseDamage;
        return baseDamage * std::pow(damageRatio, static_cast<float>(currentPenetration));
    }
    bool CanPenetrate(int currentPenetration) const { return enabled && currentPenetration < count; }
};
