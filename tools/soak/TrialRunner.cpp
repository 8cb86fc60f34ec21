/*
 * Forks a child for each trial, with at most `jobs_` alive at once, and collects them in whatever
 * order they end. A child writes to a file in its scratch folder and reports success by its exit
 * status. The parent keeps the folder until it has printed that output, so even a killed trial
 * shows what it said.
 */
#include "soak/TrialRunner.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstring>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/store/Files.h"

namespace {

constexpr const char* kOutput = "output.txt";
/// A trial that sleeps uses no CPU: it has hung after this many times its allowance on the clock.
constexpr int kClockAllowance = 5;

void Confine(const std::filesystem::path& scratch, int cpuSeconds) {
    // Temporary files made under this folder go when the parent removes it, even if the child dies
    // without cleaning up.
    setenv("TMPDIR", scratch.c_str(), /*overwrite=*/1);
    if (!std::freopen((scratch / kOutput).c_str(), "w", stdout)) std::abort();
    // Unbuffered, so that what was printed before a crash or a kill is already in the file.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    dup2(STDOUT_FILENO, STDERR_FILENO);
    Log::SetEnabled(false);

    // The soft limit raises SIGXCPU; a process that outlives that is killed a second later by the
    // hard one.
    const rlimit cpu{.rlim_cur = static_cast<rlim_t>(cpuSeconds), .rlim_max = static_cast<rlim_t>(cpuSeconds) + 1};
    setrlimit(RLIMIT_CPU, &cpu);
    // With 20 CPU seconds allowed, SIGALRM comes after 100 on the clock.
    alarm(cpuSeconds * kClockAllowance);
}

int ExitCodeOf(const std::function<void()>& work) {
    try {
        work();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print("{}\n", failure.what());
        return EXIT_FAILURE;
    }
}

std::string Verdict(int status) {
    if (!WIFSIGNALED(status)) return status == 0 ? "ok" : "FAILED";
    const int signal = WTERMSIG(status);
    return fmt::format("FAILED ({})", signal == SIGXCPU || signal == SIGALRM ? "hung" : strsignal(signal));
}

std::string Indented(std::string_view text) {
    std::string result = "  ";
    // For text that is empty or all newlines, `npos` + 1 wraps to 0 and only the indent remains.
    for (const char letter : text.substr(0, text.find_last_not_of('\n') + 1)) {
        result += letter;
        if (letter == '\n') result += "  ";
    }
    return result;
}

}  // namespace

bool TrialRunner::HasSeeds(std::uint32_t firstSeed, int count) {
    // The last seed is `firstSeed + count - 1`. From 4294967290, 6 trials fit and 7 do not.
    return count <= 0 || static_cast<std::uint64_t>(count - 1) <= kLargestSeed - firstSeed;
}

void TrialRunner::Run(const std::string& name, std::uint32_t firstSeed, int count, int cpuSeconds, const Trial& trial) {
    if (!HasSeeds(firstSeed, count)) {
        throw std::invalid_argument(fmt::format("{} trials from seed {} pass the largest seed", count, firstSeed));
    }
    // The totals run on over several calls, so this call's share is found by subtraction.
    const int earlierFailures = failures_;
    const int earlierTrials = trials_;
    for (int offset = 0; offset < count; ++offset) {
        const std::uint32_t seed = firstSeed + static_cast<std::uint32_t>(offset);
        if (std::ssize(running_) == jobs_) AwaitOne();
        Start(fmt::format("{} --seed {}", name, seed), cpuSeconds, [&] { trial(seed); });
    }
    while (!running_.empty()) AwaitOne();
    const int ran = trials_ - earlierTrials;
    fmt::print("{}: {} of {} passed\n", name, ran - (failures_ - earlierFailures), ran);
}

void TrialRunner::Start(std::string name, int cpuSeconds, const std::function<void()>& work) {
    auto job = std::make_unique<Job>();
    job->name = std::move(name);
    // Text still in the buffer would be copied into the child and printed twice.
    std::fflush(stdout);
    const pid_t process = fork();
    if (process < 0) throw std::system_error(errno, std::generic_category(), "Cannot start a trial");
    if (process == 0) {
        Confine(job->scratch.Path(), cpuSeconds);
        // Ends the child here, so it never returns to the parent's loop. Locals are not destroyed
        // by `exit`, which leaves the scratch folder to the parent.
        std::exit(ExitCodeOf(work));
    }
    running_[process] = std::move(job);
    ++trials_;
}

void TrialRunner::AwaitOne() {
    int status = 0;
    // `wait` gives whichever child ended first. Its job leaves the map, which frees a place, and
    // lives until the output below has been read.
    const std::unique_ptr<Job> job = std::move(running_.extract(wait(&status)).mapped());
    if (status != 0) ++failures_;
    fmt::print("{}: {}\n{}\n", job->name, Verdict(status), Indented(ReadFile(job->scratch.Path() / kOutput)));
}
