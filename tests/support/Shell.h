#pragma once

#include <string>

struct ShellResult {
    int exitCode = -1;   ///< -1 when a signal ended it.
    std::string output;  ///< Standard output and standard error together.
};

/// Runs a shell command to its end, with the programs of this build on the path.
ShellResult Shell(const std::string& command);
