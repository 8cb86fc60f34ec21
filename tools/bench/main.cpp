#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "app/CommandLine.h"
#include "bench/DrawnFrames.h"
#include "bench/FightCost.h"
#include "bench/FirstFrame.h"
#include "bench/Probe.h"
#include "bench/WorstStep.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace {

const std::map<std::string, Samples (*)(const GameOptions&)> kProbes{
    {kStartUpProbe, TimeStartUp}, {kNewcomerProbe, TimeNewcomerMatch}, {kVeteranProbe, TimeVeteranMatch}};

/// The benchmark plays only on saves of its own, which it makes in this folder and removes again.
void KeepTemporarySavesIn(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    setenv("TMPDIR", folder.c_str(), /*overwrite=*/1);
}

Figures Measure(const GameOptions& options, std::span<char* const> arguments) {
    Figures figures;
    figures.firstFrameMs = MeasureFirstFrameMs(arguments);
    figures.worstStepMs = MeasureWorstStepMs(arguments);
    MeasureUndrawnFights(options, figures);
    MeasureDrawnFrames(options, figures);
    return figures;
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): a fault in declaring the options is the program's own, and ends it.
int main(int argc, char** argv) {
    GameOptions options{.size = Screen::kDefaultSize};
    std::string probe;
    CommandLine commandLine("bench", "Measures how fast Top Floor runs, and prints the figures as JSON.", options);
    commandLine.Parser().add_option(Probe::kOption, probe)->check(CLI::IsMember(kProbes))->group("");

    return commandLine.Run(argc, argv, [&] {
        Log::SetEnabled(false);
        if (!options.saveDir.empty()) KeepTemporarySavesIn(options.saveDir);
        if (!probe.empty()) return Probe::Report(kProbes.at(probe)(options));
        std::cout << Measure(options, std::span(argv, argc)).ToJson() << '\n';
    });
}
