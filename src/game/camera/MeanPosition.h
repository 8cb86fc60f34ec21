#pragma once

#include "engine/core/Math.h"

/// Of a list of references to things that have a `Position()`. It must not be empty.
template <class List>
Vec3 MeanPosition(const List& list) {
    Vec3 sum(0);
    for (const auto& item : list) sum += item->Position();
    return sum / static_cast<float>(list.size());
}
