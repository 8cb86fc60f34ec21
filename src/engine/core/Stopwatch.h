#pragma once

#include <chrono>

/// Adds up the real time spent in marked stretches of code. Off by default, when a mark costs one branch.
class Stopwatch {
    using Clock = std::chrono::steady_clock;

public:
    /// Times its own scope. Laps of one stopwatch must not nest.
    class Lap {
    public:
        explicit Lap(Stopwatch& watch) : watch_(watch.enabled ? &watch : nullptr) {
            if (watch_) start_ = Clock::now();
        }
        ~Lap() {
            if (watch_) watch_->total_ += Clock::now() - start_;
        }
        Lap(const Lap&) = delete;
        Lap& operator=(const Lap&) = delete;

    private:
        Stopwatch* watch_;
        Clock::time_point start_;
    };

    bool enabled = false;

    double TotalSeconds() const { return std::chrono::duration<double>(total_).count(); }
    void Reset() { total_ = {}; }

private:
    Clock::duration total_{};
};
