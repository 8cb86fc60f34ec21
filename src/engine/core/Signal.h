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
        entries_.push_back({std::move(listener)});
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

    void Sweep() {
        if (emissions_ == 0) entries_.remove_if([](const Entry& entry) { return !entry.IsLive(); });
    }

    std::list<Entry> entries_;  ///< A list, so that a running listener never moves.
    int emissions_ = 0;
};
