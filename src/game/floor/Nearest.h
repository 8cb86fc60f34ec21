#pragma once

#include "engine/core/Math.h"

/// Of a list of references to things that have a `Position()`: the nearest that passes the test, the earlier of two
/// that are equally near, or an empty reference.
template <class List, class Test>
typename List::value_type Nearest(const List& list, Vec3 point, Test test) {
    typename List::value_type nearest;
    for (const auto& item : list) {
        if (!test(*item)) continue;
        if (!nearest || SqrDistance(item->Position(), point) < SqrDistance(nearest->Position(), point)) nearest = item;
    }
    return nearest;
}

template <class List>
typename List::value_type Nearest(const List& list, Vec3 point) {
    return Nearest(list, point, [](const auto&) { return true; });
}
