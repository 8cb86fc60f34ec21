#pragma once

#include <algorithm>
#include <list>

#include "engine/core/Listener.h"

/// Calls its listeners in the order they were added. While it does, any of them may be removed, the running one too,
/// and those that are added wait for the next time.
template <class... Args>
class Signal {
public:
    using Handler = Listener<Args...>;

    void Add(Handler listener) {
        Sweep();
        if (spare_.empty()) {
            entries_.emplace_back();
        } else {
            entries_.splice(entries_.end(), spare_, spare_.begin());
        }
        entries_.back() = {std::move(listener)};
    }
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(Handler(owner, std::move(function)));
    }

    void Remove(const Handler& listener) {
        RemoveIf([&](const Handler& added) { return added == listener; });
    }
    template <class Owner, class Function>
    void Remove(Owner* owner, Function function) {
        Remove(Handler(owner, std::move(function)));
    }
    void RemoveAllOf(const void* owner) {
        RemoveIf([owner](const Handler& added) { return added.IsOwnedBy(owner); });
    }
    void Clear() {
        RemoveIf([](const Handler&) { return true; });
    }

    bool Contains(const Handler& listener) const {
        return std::ranges::any_of(entries_, [&](const Entry& e) { return e.IsLive() && e.listener == listener; });
    }

    /// A listener's exception ends the emission and reaches the caller.
    void Emit(Args... args) {
        ForEach([&](const Handler& listener) { listener(args...); });
    }

    /// For an emitter that wraps each call, in a guard for instance.
    template <class Visit>
    void ForEach(Visit visit) {
        const Emission emission(emissions_);
        auto entry = entries_.begin();
        for (auto left = entries_.size(); left > 0; --left, ++entry) {
            if (entry->IsLive()) visit(entry->listener);
        }
    }

private:
    struct Entry {
        Handler listener;
        bool removed = false;

        bool IsLive() const { return !removed && listener; }
    };

    struct Emission {
        explicit Emission(int& count) : depth(++count) {}
        ~Emission() { --depth; }
        int& depth;
    };

    template <class Match>
    void RemoveIf(Match match) {
        for (Entry& entry : entries_) entry.removed = entry.removed || match(entry.listener);
        Sweep();
    }

    /// Keeps the entries of removed listeners, emptied, for those added later.
    void Sweep() {
        if (emissions_ != 0) return;
        for (auto entry = entries_.begin(); entry != entries_.end();) {
            const auto next = std::next(entry);
            if (!entry->IsLive()) {
                *entry = {};
                spare_.splice(spare_.end(), entries_, entry);
            }
            entry = next;
        }
    }

    std::list<Entry> entries_;  ///< A list, so that a running listener never moves.
    std::list<Entry> spare_;  ///< So that a listener that comes and goes, as a machine's states do, allocates nothing.
    int emissions_ = 0;
};
