#pragma once

#include <sys/types.h>

#include <span>
#include <string>

#include "bench/Timing.h"

/// This program run once more, to measure something in a process that has nothing loaded or cached yet.
class Probe {
public:
    static constexpr const char* kOption = "--probe";

    /// Starts it with this run's `arguments` and the name of what to measure.
    Probe(std::span<char* const> arguments, std::string name);
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;
    ~Probe();

    /// Waits for what it reports. Throws when it has failed.
    Samples Read();
    /// In the probe's own process.
    static void Report(const Samples& samples);

private:
    std::string name_;
    pid_t process_ = 0;
    int output_ = 0;
};
