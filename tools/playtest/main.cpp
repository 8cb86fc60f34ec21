/*
 * Reads the command line, then plays the game either by a script or by a bot's campaign, which
 * prints a report after each match. The options are bound to locals of `main`, and parsing fills
 * these before the callback looks at them to choose the job.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "playtest/Playtest.h"
#include "playtest/Script.h"
#include "playtest/bot/Campaign.h"

namespace {

/// Below this a step would be longer than a frame may count.
constexpr int kLowestFrameRate = 10;
constexpr int kHighestFrameRate = 1000;

Script ReadScript(const std::string& file) {
    if (file == "-") return Script(std::cin);
    std::ifstream text(file);
    // On some systems a directory opens as a stream without an error, so it is ruled out by
    // itself.
    if (!text || std::filesystem::is_directory(file)) throw UsageError("Cannot read the script " + file);
    return Script(text);
}

// `--matches` joins the group of jobs that exclude each other. The other two go to the parser
// itself and only refine that job, so giving either without `--matches` is an error.
void AddCampaignOptions(CLI::App& parser, CLI::App& job, Campaign& campaign) {
    const std::map<std::string, PlayerKind> players{{"sensible", PlayerKind::Sensible}, {"random", PlayerKind::Random}};
    auto* matches = job.add_option("--matches", campaign.matches, "Let a bot play until it is home after match N");
    matches->check(WholeNumberFrom(1))->option_text("N");
    parser.add_option("--player", campaign.player, "Which bot; sensible unless given")
        ->transform(CLI::CheckedTransformer(players))
        ->option_text("sensible|random")
        ->needs(matches);
    parser.add_option("--shots", campaign.shots, "Keep a picture of each new screen")
        ->option_text("DIR")
        ->needs(matches);
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): a fault in declaring the options is the program's own, and ends it.
int main(int argc, char** argv) {
    GameOptions options;
    std::string scriptFile;
    Campaign campaign{.onMatch = [](const MatchReport& report) { std::cout << report.ToJson() << std::endl; }};
    int framesPerSecond = Driver::kUsualFrameRate;

    CommandLine commandLine("playtest", "Plays Top Floor without a window, on a new save unless one is named.",
                            options);
    CLI::App& parser = commandLine.Parser();
    // Exactly one job must be given, so an empty script name below means that `--matches` was.
    CLI::App* job = parser.add_option_group("One of")->require_option(1);
    job->add_option("--script", scriptFile, "What to do; - is standard input")->type_name("FILE");
    AddCampaignOptions(parser, *job, campaign);
    parser.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");
    parser.add_option("--fps", framesPerSecond, "Steps to a second, 60 unless given")
        ->check(CLI::Range(kLowestFrameRate, kHighestFrameRate))
        ->option_text("N");
    parser.footer(Script::kHelp);

    return commandLine.Run(argc, argv, [&] {
        if (scriptFile.empty()) {
            // The seed can be copied only here, since `options` is not filled in until the command
            // line has been parsed.
            campaign.seed = options.seed;
            Playtest(options, framesPerSecond, [&](Driver& driver) { campaign.Play(driver); });
            return;
        }
        // Read before the game starts, so that an unreadable script fails at once.
        const Script script = ReadScript(scriptFile);
        Playtest(options, framesPerSecond, [&](Driver& driver) { script.Run(driver, std::cout); });
    });
}
