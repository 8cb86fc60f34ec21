#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <ctime>

#include "app/AssembleGame.h"
#include "engine/core/Random.h"
#include "engine/store/TemporaryFolder.h"
#include "game/data/save/PlayerState.h"
#include "playtest/PlaytestFailure.h"
#include "soak/Ledger.h"
#include "soak/Playthrough.h"
#include "soak/Trials.h"

namespace fs = std::filesystem;

namespace {

constexpr float kShareAtStart = 0.15F;
constexpr float kShareAtSaves = 0.65F;

/// What a run does when it is left alone.
struct Rehearsal {
    Ledger ledger;
    int frames = 0;
    std::vector<int> savingFrames;  ///< Those with a purchase, a claim, a pack or a result.
};

struct Moment {
    int frame;      ///< The fuse is lit after this many frames.
    float seconds;  ///< And burns for so long.
};

auto Holdings(const PlayerState& player) {
    return std::tuple(player.playLevel.value, player.gold.value, player.brick.value, player.levelRewardCache.value,
                      player.trophyRewardClaimed.value.size());
}

Rehearsal Rehearse(Playthrough run) {
    const TemporaryFolder copy;
    fs::copy(std::exchange(run.options.saveDir, copy.Path()), copy.Path());
    Rehearsal rehearsal;
    auto holdings = Holdings({});
    run.Play([&] {
        ++rehearsal.frames;
        rehearsal.ledger.Enter(Winnings::Of(CurrentPlayer()));
        const auto now = Holdings(CurrentPlayer());
        if (std::exchange(holdings, now) != now) rehearsal.savingFrames.push_back(rehearsal.frames);
    });
    return rehearsal;
}

Moment PickMoment(const Rehearsal& rehearsal, RandomGenerator& random) {
    // Every order of magnitude is as likely, so that some kills fall inside a commit on any machine.
    const auto fuse = [&](float shortest, float longest) {
        return shortest * std::pow(longest / shortest, random.Value());
    };
    const float roll = random.Value();
    if (roll < kShareAtStart) return {0, fuse(0.001F, 0.1F)};
    const std::vector<int>& saves = rehearsal.savingFrames;
    const int frame = roll < kShareAtStart + kShareAtSaves ? saves[random.Range(0, static_cast<int>(saves.size()))] - 1
                                                           : random.Range(1, rehearsal.frames);
    return {frame, fuse(0.0001F, 0.03F)};
}

/// Has the system send this process SIGKILL, in under a second.
void LightFuse(float seconds) {
    sigevent kill{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    const itimerspec delay{.it_value = {.tv_nsec = std::lround(seconds * std::nano::den)}};
    timer_t timer{};
    timer_create(CLOCK_MONOTONIC, &kill, &timer);
    timer_settime(timer, 0, &delay, nullptr);
}

[[noreturn]] void PlayToTheDeath(const Playthrough& run, Moment moment) noexcept {
    int frame = 0;
    const auto count = [&] {
        if (frame++ == moment.frame) LightFuse(moment.seconds);
    };
    count();
    run.Play(count);
    sleep(1);
    _exit(EXIT_FAILURE);
}

void PlayAndKill(const Playthrough& run, Moment moment) {
    const pid_t victim = fork();
    if (victim == 0) PlayToTheDeath(run, moment);
    int status = 0;
    waitpid(victim, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw PlaytestFailure("the run ended before its kill");
}

/// Looks at a copy, so that the next run finds the files as the kill left them.
Winnings WinningsIn(const fs::path& saveDir) {
    const TemporaryFolder copy;
    fs::copy(saveDir, copy.Path());
    const World world;
    if (const auto notice = AssembleGame({.saveDir = copy.Path()})) throw PlaytestFailure(*notice);
    PlayerState player;
    player.Load(Service<SaveStore>());
    return Winnings::Of(player);
}

}  // namespace

void Trials::Kill(std::uint32_t seed, int kills) {
    RandomGenerator random(seed);
    const TemporaryFolder save;
    // Each rehearsal is also the proof that the game plays on from the kill before it.
    for (int done = 0; done <= kills; ++done) {
        const Playthrough run = Playthrough::Quick(random.NextSeed(), save.Path(), /*matches=*/done < kills ? 2 : 1);
        const Rehearsal rehearsal = Rehearse(run);
        if (done == kills) break;

        const Moment moment = PickMoment(rehearsal, random);
        PlayAndKill(run, moment);
        const Winnings left = WinningsIn(save.Path());
        if (!rehearsal.ledger.Holds(left)) {
            throw PlaytestFailure(fmt::format("kill {}, after frame {}, left half of something: {}", done + 1,
                                              moment.frame, left.Describe()));
        }
    }
    fmt::print("{} kills left {}\n", kills, WinningsIn(save.Path()).Describe());
}
