#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "playtest/Playtest.h"
#include "playtest/Script.h"

namespace {

/// Below this a step would be longer than a frame may count.
constexpr int kLowestFrameRate = 10;
constexpr int kHighestFrameRate = 1000;

Script ReadScript(const std::string& file) {
    if (file == "-") return Script(std::cin);
    std::ifstream text(file);
    if (!text || std::filesystem::is_directory(file)) throw UsageError("Cannot read the script " + file);
    return Script(text);
}

}  // namespace

int main(int argc, char** argv) {
    GameOptions options;
    std::string scriptFile;
    int framesPerSecond = Driver::kUsualFrameRate;

    CommandLine commandLine("playtest", "Plays Top Floor without a window, on a new save unless one is named.",
                            options);
    CLI::App& parser = commandLine.Parser();
    parser.add_option("--script", scriptFile, "What to do; - is standard input")->type_name("FILE")->required();
    parser.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");
    parser.add_option("--fps", framesPerSecond, "Steps to a second, 60 unless given")
        ->check(CLI::Range(kLowestFrameRate, kHighestFrameRate))
        ->option_text("N");
    parser.footer(Script::kHelp);

    return commandLine.Run(argc, argv, [&] {
        const Script script = ReadScript(scriptFile);
        Playtest(options, framesPerSecond, [&](Driver& driver) { script.Run(driver, std::cout); });
    });
}
