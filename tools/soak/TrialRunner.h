#pragma once

#include <sys/types.h>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include "engine/store/TemporaryFolder.h"

/// Runs each trial in a process of its own, so that a crash or a hang fails that one alone, and prints how it went.
class TrialRunner {
public:
    using Trial = std::function<void(std::uint32_t seed)>;

    /// The game takes seeds of 32 bits, so the trials' seeds end here rather than start again from 0.
    static constexpr std::uint32_t kLargestSeed = std::numeric_limits<std::uint32_t>::max();
    /// Whether `count` trials from `firstSeed` up stay within the seeds.
    static bool HasSeeds(std::uint32_t firstSeed, int count);

    /// `jobs` trials run at a time.
    explicit TrialRunner(int jobs) : jobs_(jobs) {}

    /// Returns when all have ended. A trial has hung once it has used `cpuSeconds`. Throws when the seeds would not
    /// stay within the largest.
    void Run(const std::string& name, std::uint32_t firstSeed, int count, int cpuSeconds, const Trial& trial);

    int Failures() const { return failures_; }
    /// Trials started, however they ended.
    int Trials() const { return trials_; }

private:
    struct Job {
        std::string name;
        TemporaryFolder scratch;  ///< Holds its output and its files, and is cleared away however it ends.
    };

    void Start(std::string name, int cpuSeconds, const std::function<void()>& work);
    void AwaitOne();

    int jobs_;
    int failures_ = 0;
    int trials_ = 0;
    std::map<pid_t, std::unique_ptr<Job>> running_;
};
