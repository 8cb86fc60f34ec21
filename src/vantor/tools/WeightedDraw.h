#pragma once

#include <numeric>
#include <span>

#include "engine/core/Random.h"

namespace Vantor::inline CoreExtensions {

/// An index, drawn in proportion to its weight; 0 when nothing has any.
inline int DrawByWeight(std::span<const int> weights) {
    int left = Random::Range(0, std::reduce(weights.begin(), weights.end()));
    for (int i = 0; i < std::ssize(weights); ++i) {
        left -= weights[i];
        if (left < 0) return i;
    }
    return 0;
}

}  // namespace Vantor::inline CoreExtensions
