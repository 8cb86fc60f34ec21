#pragma once

#include <vector>

#include "engine/core/Random.h"

/// Draws one item and takes it out of the list, which must not be empty.
template <class T>
T TakeRandomItem(std::vector<T>& list) {
    const int index = Random::Range(0, static_cast<int>(list.size()));
    const T item = list.at(index);
    list.erase(list.begin() + index);
    return item;
}
