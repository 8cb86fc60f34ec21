/*
 * Runs randomised trials of the game from the command line and turns their outcome into an exit
 * code. The table of kinds supplies the help text, the allowed names and the default counts and
 * lengths, which the options in Request can override. Once the options are parsed and the seeds
 * checked, main hands each requested kind to RunKind, which picks the trial and its time limit.
 * One TrialRunner is shared by all kinds, so its totals cover the whole soak.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <thread>

#include "app/CommandLine.h"
#include "soak/TrialRunner.h"
#include "soak/Trials.h"

namespace {

/// Of CPU. Generous even under the sanitizers, at the highest frame rate.
constexpr int kSecondsPerMatch = 120;

/// A kind of trial as the full soak runs it: how many, how long each (matches or kills; 0 where it has no length),
/// and what it shows.
struct Kind {
    const char* name;
    int count;
    int length;
    const char* what;
};

// RunKind compares against these names, so a kind added here needs a branch there too, or it would
// run as a replay.
const std::array kKinds{
    Kind{"sensible", 40, 50,
         "campaigns of {length} matches, at 10 to 144 frames a second and on every shape of screen"},
    Kind{"random", 25, 20, "campaigns of {length} matches by the bot that presses anything"},
    Kind{"kills", 25, 20, "campaigns, each killed {length} times: nothing may be half saved, and the game plays on"},
    Kind{"damage", 1000, 0,
         "injuries to the save or the tables: the game plays or says why not, and the save survives"},
    Kind{"replays", 4, 0, "runs played undrawn and drawn: the save and the analytics are the same"},
};

// The result of the search is used unchecked, so the name must be one from the table. The check on
// the "kinds" option sees to that.
const Kind& KindNamed(const std::string& name) {
    return *std::ranges::find_if(kKinds, [&](const Kind& kind) { return kind.name == name; });
}

std::string Help() {
    std::string help = "Tries to break Top Floor. With no arguments it runs all of these in full:\n";
    for (const Kind& kind : kKinds) {
        // The format string comes from the table at run time, so the compiler cannot check it. A
        // text without {length} simply leaves the argument unused.
        const std::string what = fmt::format(fmt::runtime(kind.what), fmt::arg("length", kind.length));
        help += fmt::format("  {:<9} {} {}\n", kind.name, kind.count, what);
    }
    return help + "To repeat one trial, give its heading as the arguments and add --count 1.";
}

struct Request {
    std::vector<std::string> kinds = AllKinds();
    std::uint32_t seed = 1;
    std::optional<int> count;
    std::optional<int> length;
    int drawEvery = 1;
    // hardware_concurrency may return 0 when the number is not known, and there must be at least
    // one job.
    int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));

    static std::vector<std::string> AllKinds() {
        std::vector<std::string> names(kKinds.size());
        std::ranges::transform(kKinds, names.begin(), &Kind::name);
        return names;
    }
};

// A count from the command line applies to each kind separately: --count 3 with two kinds makes
// six trials.
int CountOf(const Request& request, const std::string& kind) {
    return request.count.value_or(KindNamed(kind).count);
}

int LengthOf(const Request& request, const std::string& kind) {
    return request.length.value_or(KindNamed(kind).length);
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

// The time limit grows with the matches a trial may play: 50 matches get 50 * 120 = 6000 seconds.
// The kinds without a length pass a fixed number instead, so --length does not affect them.
void RunKind(TrialRunner& runner, const Request& request, const std::string& kind) {
    const auto run = [&](int matches, const TrialRunner::Trial& trial) {
        runner.Run(kind, request.seed, CountOf(request, kind), matches * kSecondsPerMatch, trial);
    };
    const auto campaigns = [&](int matches, PlayerKind player) {
        run(matches, [&](std::uint32_t seed) { Trials::PlayCampaign(seed, player, matches); });
    };

    const int length = LengthOf(request, kind);
    if (kind == "sensible") {
        campaigns(length, PlayerKind::Sensible);
    } else if (kind == "random") {
        campaigns(length, PlayerKind::Random);
    } else if (kind == "kills") {
        // One match's time is allowed for each kill and one more on top, so 20 kills get 21 * 120
        // = 2520 seconds.
        run(length + 1, [&](std::uint32_t seed) { Trials::Kill(seed, length); });
    } else if (kind == "damage") {
        // The save is made once and shared by the trials of this kind, so a trial must injure a
        // copy and not the folder itself. The folder has to outlive them, which it does by staying
        // in scope until run returns.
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
    CLI::App parser(Help(), "soak");
    // At this point request.kinds still holds its default, the full list, so it doubles as the set
    // of allowed names.
    parser.add_option("kinds", request.kinds, "Only these")->check(CLI::IsMember(request.kinds));
    parser.add_option("--seed", request.seed, "Of the first trial; the others count up from it");
    parser.add_option("--count", request.count, "Trials of each kind")->check(WholeNumberFrom(1));
    parser.add_option("--length", request.length, "Matches or kills to a campaign")->check(WholeNumberFrom(1));
    parser.add_option("--draw-every", request.drawEvery, "A replay draws every Nth frame")->check(WholeNumberFrom(1));
    parser.add_option("--jobs", request.jobs, "Trials at a time")->check(WholeNumberFrom(1));
    // The callback runs inside the parse, so a seed range that is too long is reported like any
    // other bad argument and ends the program before a trial starts.
    parser.callback([&] { CheckSeeds(request); });
    CLI11_PARSE(parser, argc, argv);

    TrialRunner runner(request.jobs);
    for (const std::string& kind : request.kinds) RunKind(runner, request, kind);
    // A soak that tried nothing has shown nothing.
    return runner.Failures() == 0 && runner.Trials() > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
