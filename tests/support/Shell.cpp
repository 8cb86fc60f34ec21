/*
 * Runs a command through `popen` and collects its output until the pipe closes. If the pipe cannot
 * be opened, the result keeps its -1 and stays empty.
 */
#include "support/Shell.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <cstdio>

#include "engine/assets/AssetPaths.h"

ShellResult Shell(const std::string& command) {
    const std::string programs = AssetPaths::Built().parent_path();
    FILE* pipe = popen(fmt::format("exec 2>&1; PATH='{}':$PATH; {}", programs, command).c_str(), "r");
    ShellResult result;
    if (!pipe) return result;
    // An int keeps the byte 0xFF distinct from EOF.
    for (int byte = fgetc(pipe); byte != EOF; byte = fgetc(pipe)) result.output += static_cast<char>(byte);
    if (const int status = pclose(pipe); WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}
