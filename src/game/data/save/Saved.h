#pragma once

#include <utility>

#include "engine/scene/World.h"
#include "engine/store/SaveStore.h"

/// A value and the key that it is saved under.
template <class T>
struct Saved {
    const char* key;
    T value{};

    /// Keeps the present value when the store has none.
    void Load(const SaveStore& store) {
        if (store.KeyExists(key)) value = store.Load<T>(key);
    }

    void Save() const { Service<SaveStore>().Save(key, value); }

    void Set(T newValue) {
        value = std::move(newValue);
        Save();
    }

    /// For a list.
    void Append(auto item) {
        value.push_back(std::move(item));
        Save();
    }

    /// For an array.
    void SetAt(int index, auto item) {
        value.at(static_cast<std::size_t>(index)) = item;
        Save();
    }
};
