/*
 * Turns progress into a share of a change or a dying swing, with the ends returned as constants so
 * that rounding leaves no remainder there.
 */
#include "engine/motion/Ease.h"

#include <cmath>
#include <numbers>

#ifndef GLM_ENABLE_EXPERIMENTAL
#define GLM_ENABLE_EXPERIMENTAL
#endif
#include <glm/gtx/easing.hpp>

float Eased(Ease ease, float progress) {
    // Clamps the input alone; the back eases still leave 0..1 on the way.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return progress;
        case Ease::InQuad: return glm::quadraticEaseIn(progress);
        case Ease::OutQuad: return glm::quadraticEaseOut(progress);
        case Ease::OutCubic: return glm::cubicEaseOut(progress);
        case Ease::InQuint: return glm::quinticEaseIn(progress);
        case Ease::InOutSine: return glm::sineEaseInOut(progress);
        case Ease::InBack: return glm::backEaseIn(progress);
        case Ease::OutBack: return glm::backEaseOut(progress);
    }
    return progress;
}

float PunchWave(float progress, int swings) {
    if (progress <= 0 || progress >= 1) return 0;
    // The middle of the first half wave. For 3 swings it is 1/6, where both the sine and `decay`
    // are 1. `swings` must be at least 1.
    const float firstPeak = 0.5f / static_cast<float>(swings);
    const float decay = (1 - progress) / (1 - firstPeak);
    return std::sin(progress * std::numbers::pi_v<float> * static_cast<float>(swings)) * decay * decay;
}
