#pragma once

#include "engine/core/Color.h"

/// The colour of a price in match coins.
constexpr Color PriceColor(bool isAffordable) {
    return isAffordable ? kWhite : Color{1, 0, 0, 1};
}
