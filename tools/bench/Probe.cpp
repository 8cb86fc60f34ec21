/*
 * Runs this same executable as a child process and brings its samples back through a pipe as raw
 * doubles. The child has the pipe as its standard output, `Report` writes there, and `Read`
 * collects until the pipe ends.
 */
#include "bench/Probe.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>

#include "engine/core/Errors.h"

Probe::Probe(std::span<char* const> arguments, std::string name) : name_(std::move(name)) {
    std::string option = kOption;
    std::vector<char*> command(arguments.begin(), arguments.end());
    command.insert(command.end(), {option.data(), name_.data(), nullptr});

    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw FatalError("Cannot open a pipe");
    output_ = ends[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made here does not inherit close-on-exec, so it alone survives into the child.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = posix_spawn(&process_, "/proc/self/exe", &actions, nullptr, command.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // `Read` meets the end only when no write end is open, so the parent gives up its own.
    close(ends[1]);
    if (error != 0) throw FatalError("Cannot start the probe " + name_);
}

Probe::~Probe() {
    // Closed before the wait, so that a child still writing gets an error and cannot block both
    // processes.
    close(output_);
    waitpid(process_, nullptr, 0);
}

Samples Probe::Read() {
    Samples samples;
    for (double sample = 0; read(output_, &sample, sizeof sample) == sizeof sample;) samples.push_back(sample);
    if (samples.empty()) throw FatalError("The probe " + name_ + " failed");
    return samples;
}

void Probe::Report(const Samples& samples) {
    std::fwrite(samples.data(), sizeof(double), samples.size(), stdout);
    std::fflush(stdout);
}
