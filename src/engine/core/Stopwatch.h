#pragma once

#include <chrono>
#include <cstdint>

/// Adds up the real time spent in marked stretches of code. Off by default, when a mark costs one branch.
/// On, a mark reads the processor's time-stamp counter, which costs a third of reading the system clock: a busy
/// frame has dozens of marks, and what they cost would otherwise pass for time spent outside them.
class Stopwatch {
public:
    /// Times its own scope. Laps of one stopwatch must not nest.
    class Lap {
    public:
        explicit Lap(Stopwatch& watch) : watch_(watch.enabled ? &watch : nullptr) {
            if (watch_) start_ = Ticks();
        }
        ~Lap() {
            if (watch_) watch_->ticks_ += Ticks() - start_;
        }
        Lap(const Lap&) = delete;
        Lap& operator=(const Lap&) = delete;

    private:
        Stopwatch* watch_;
        std::uint64_t start_ = 0;
    };

    bool enabled = false;

    /// A count that grows at a steady rate.
    static std::uint64_t Ticks() {
#if defined(__x86_64__) || defined(__i386__)
        return __builtin_ia32_rdtsc();
#else
        return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#endif
    }

    double TotalSeconds() const {
        return ticks_ == 0 ? 0 : static_cast<double>(ticks_) * SecondsPerTick();
    }
    void Reset() {
        ticks_ = 0;
    }

private:
    /// Measured against the system clock since the program started.
    static double SecondsPerTick();

    std::uint64_t ticks_ = 0;
};
