#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/motion/Ease.h"

/// A value over time, given by keys in rising order of time. It holds its first and last value outside them.
template <class T>
class Curve {
public:
    struct Key {
        float time;
        T value;
        Ease ease = Ease::InOutSine;  ///< Of the way from the key before to this one.
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}

    bool Empty() const { return keys_.empty(); }

    /// Needs at least one key.
    T At(float time) const {
        const auto next = std::find_if(keys_.begin(), keys_.end(), [time](const Key& key) { return key.time > time; });
        if (next == keys_.begin()) return next->value;
        const Key& last = *(next - 1);
        if (next == keys_.end()) return last.value;
        const float share = Eased(next->ease, (time - last.time) / (next->time - last.time));
        return last.value * (1 - share) + next->value * share;
    }

private:
    std::vector<Key> keys_;
};
