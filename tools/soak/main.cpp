#include <CLI/CLI.hpp>
#include <map>
#include <thread>

#include "app/CommandLine.h"
#include "soak/TrialRunner.h"
#include "soak/Trials.h"

namespace {

/// Of CPU. Generous even under the sanitizers, at the highest frame rate.
constexpr int kSecondsPerMatch = 120;

constexpr const char* kHelp = R"(Tries to break Top Floor. With no arguments it runs all of these in full:
  sensible  40 campaigns of 50 matches, at 10 to 144 frames a second and on every shape of screen
  random    25 campaigns of 20 matches by the bot that presses anything
  kills     25 campaigns, each killed 20 times: nothing may be half saved, and the game plays on
  damage    1000 injuries to the save or the tables: the game plays or says why not, and the save survives
  replays   4 runs played undrawn and drawn: the save and the analytics are the same
To repeat one trial, give its heading as the arguments and add --count 1.)";

struct Request {
    std::vector<std::string> kinds{"sensible", "random", "kills", "damage", "replays"};
    std::uint32_t seed = 1;
    std::optional<int> count;
    std::optional<int> length;
    int drawEvery = 1;
    int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
};

/// Of a kind, as the help gives them.
const std::map<std::string, int> kFullCounts{
    {"sensible", 40}, {"random", 25}, {"kills", 25}, {"damage", 1000}, {"replays", 4}};

int CountOf(const Request& request, const std::string& kind) {
    return request.count.value_or(kFullCounts.at(kind));
}

/// Before any trial runs, so that a long soak does not fail at its last kind.
void CheckSeeds(const Request& request) {
    for (const std::string& kind : request.kinds) {
        if (TrialRunner::HasSeeds(request.seed, CountOf(request, kind))) continue;
        throw CLI::ValidationError("--seed",
                                   fmt::format("{} trials of {} from seed {} would pass the largest seed, {}",
                                               CountOf(request, kind), kind, request.seed, TrialRunner::kLargestSeed));
    }
}

void RunKind(TrialRunner& runner, const Request& request, const std::string& kind) {
    const auto run = [&](int matches, const TrialRunner::Trial& trial) {
        runner.Run(kind, request.seed, CountOf(request, kind), matches * kSecondsPerMatch, trial);
    };
    const auto campaigns = [&](int matches, PlayerKind player) {
        run(matches, [&](std::uint32_t seed) { Trials::PlayCampaign(seed, player, matches); });
    };

    if (kind == "sensible") {
        campaigns(request.length.value_or(50), PlayerKind::Sensible);
    } else if (kind == "random") {
        campaigns(request.length.value_or(20), PlayerKind::Random);
    } else if (kind == "kills") {
        const int kills = request.length.value_or(20);
        run(kills + 1, [&](std::uint32_t seed) { Trials::Kill(seed, kills); });
    } else if (kind == "damage") {
        const TemporaryFolder soundSave;
        Trials::MakeSoundSave(soundSave.Path());
        run(1, [&](std::uint32_t seed) { Trials::Damage(seed, soundSave.Path()); });
    } else {
        run(10, [&](std::uint32_t seed) { Trials::Replay(seed, request.drawEvery); });
    }
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): a fault in declaring the options is the program's own, and ends it.
int main(int argc, char** argv) {
    Request request;
    CLI::App parser(kHelp, "soak");
    parser.add_option("kinds", request.kinds, "Only these")->check(CLI::IsMember(request.kinds));
    parser.add_option("--seed", request.seed, "Of the first trial; the others count up from it");
    parser.add_option("--count", request.count, "Trials of each kind")->check(WholeNumberFrom(1));
    parser.add_option("--length", request.length, "Matches or kills to a campaign")->check(WholeNumberFrom(1));
    parser.add_option("--draw-every", request.drawEvery, "A replay draws every Nth frame")->check(WholeNumberFrom(1));
    parser.add_option("--jobs", request.jobs, "Trials at a time")->check(WholeNumberFrom(1));
    parser.callback([&] { CheckSeeds(request); });
    CLI11_PARSE(parser, argc, argv);

    TrialRunner runner(request.jobs);
    for (const std::string& kind : request.kinds) RunKind(runner, request, kind);
    // A soak that tried nothing has shown nothing.
    return runner.Failures() == 0 && runner.Trials() > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
