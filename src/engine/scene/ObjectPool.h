#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/Ref.h"

/// Keeps returned objects for the next taker. One that is destroyed while it is stored is forgotten.
template <class T>
class ObjectPool {
public:
    struct Rules {
        std::function<T&()> make;
        std::function<void(T&)> onTake = [](T&) {};
        std::function<void(T&)> onReturn = [](T&) {};
        std::function<void(T&)> onDiscard = [](T&) {};
        int defaultCapacity = 10;
        int maxSize = 100;  ///< Returns beyond this many are discarded.
    };

    explicit ObjectPool(Rules rules) : rules_(std::move(rules)) { stored_.reserve(rules_.defaultCapacity); }

    /// The one returned last, or a new one.
    T& Get() {
        std::erase(stored_, nullptr);
        T& item = stored_.empty() ? rules_.make() : TakeStored();
        rules_.onTake(item);
        return item;
    }

    /// Throws if the object is stored already.
    void Release(T& item) {
        if (std::ranges::find(stored_, Ref<T>(item)) != stored_.end()) {
            throw std::logic_error("returned an object that is in its pool already");
        }
        rules_.onReturn(item);
        if (StoredCount() < rules_.maxSize) {
            stored_.emplace_back(item);
        } else {
            rules_.onDiscard(item);
        }
    }

    /// Discards all stored objects.
    void Clear() {
        std::erase(stored_, nullptr);
        while (!stored_.empty()) rules_.onDiscard(TakeStored());
    }

private:
    int StoredCount() const { return static_cast<int>(stored_.size()); }

    T& TakeStored() {
        T& item = *stored_.back();
        stored_.pop_back();
        return item;
    }

    Rules rules_;
    std::vector<Ref<T>> stored_;
};
