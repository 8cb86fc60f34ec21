#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

/// The members of a system, in the order they joined. Any of them may join, leave or die during a walk.
template <class T>
class RefList {
public:
    void Add(T& item) {
        if (walks_ == 0 && items_.size() == items_.capacity()) Compact();
        items_.emplace_back(item);
    }

    void Remove(T& item) {
        const auto found = std::find(items_.rbegin(), items_.rend(), Ref<T>(item));
        if (found != items_.rend()) *found = nullptr;
    }

    /// Those that join during the walk wait for the next one.
    template <class Visit>
    void ForEach(Visit visit) {
        RemoveIf([&](T& item) {
            visit(item);
            return false;
        });
    }

    /// A walk in which each visit says whether that member is done.
    template <class Visit>
    void RemoveIf(Visit visit) {
        const Walk walk(*this);
        for (std::size_t i = 0, count = items_.size(); i < count; ++i) {
            T* item = items_[i].Get();
            if (item && !visit(*item)) continue;
            items_[i] = nullptr;
            hasGaps_ = true;
        }
    }

private:
    struct Walk {
        explicit Walk(RefList& walked) : list(walked) { ++list.walks_; }
        ~Walk() {
            if (--list.walks_ == 0 && list.hasGaps_) list.Compact();
        }
        RefList& list;
    };

    void Compact() {
        std::erase(items_, nullptr);
        hasGaps_ = false;
    }

    std::vector<Ref<T>> items_;
    int walks_ = 0;
    bool hasGaps_ = false;
};
