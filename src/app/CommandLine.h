#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/GameOptions.h"

namespace CLI {
class App;
class Validator;
}  // namespace CLI

/// Takes a whole number of at least `least`, and says so in words when it is given another.
CLI::Validator WholeNumberFrom(int least);

/// The user asked for something that the program does not understand.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the game and its tools have in common as programs: their options, and how they end.
class CommandLine {
public:
    static constexpr int kFailureExit = 1;
    static constexpr int kUsageExit = 2;

    /// The shared options are read into `options`, whose values are their defaults.
    CommandLine(const std::string& name, const std::string& description, GameOptions& options);
    ~CommandLine();

    /// For a program's own options.
    CLI::App& Parser() { return *parser_; }

    /// Is told of a failure of the program, after standard error has been.
    std::function<void(const std::string&)> onFailure = [](const std::string&) {};

    /// Reads the arguments, runs `program` and returns the exit code. A failure becomes one line on standard error.
    int Run(int argc, const char* const* argv, const std::function<void()>& program);

private:
    void Complain(const std::exception& failure) const;

    std::unique_ptr<CLI::App> parser_;
};
