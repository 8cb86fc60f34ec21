#include "bench/WorstStep.h"

#include <list>

#include "bench/Probe.h"
#include "bench/Saves.h"
#include "engine/core/Errors.h"
#include "game/flow/GameManager.h"
#include "playtest/bot/Campaign.h"

namespace {

constexpr int kReplays = 3;

/// Times the frames themselves, and not what the bot thinks between them.
class StepTimer : public Referable {
public:
    explicit StepTimer(Driver& driver) {
        driver.beforeFrame.Add(this, &StepTimer::Start);
        driver.onFrame.Add(this, &StepTimer::Stop);
    }

    const Samples& Times() const { return times_; }

private:
    static int Round() { return GameManager::IsInitialized() ? GameManager::Instance().CurrentRound() : 0; }

    void Start() {
        round_ = Round();
        startMs_ = NowMs();
    }

    /// A frame that begins in one round and ends in another has changed the floor or the scene.
    void Stop() {
        const double elapsedMs = NowMs() - startMs_;
        if (round_ > 0 && Round() == round_) times_.push_back(elapsedMs);
    }

    Samples times_;
    int round_ = 0;
    double startMs_ = 0;
};

Samples TimeMatch(Driver& driver) {
    StepTimer timer(driver);
    Campaign{.matches = 1}.Play(driver);
    return timer.Times();
}

/// One seed gives one match, so each frame is judged by its median over the replays. A hitch of the game's own comes
/// back in all of them, and a moment lost to another program does not.
double WorstFrameOf(std::span<char* const> arguments, const char* probeName) {
    std::list<Probe> probes;
    for (int i = 0; i < kReplays; ++i) probes.emplace_back(arguments, probeName);
    std::vector<Samples> replays;
    for (Probe& probe : probes) replays.push_back(probe.Read());

    double worst = 0;
    for (std::size_t frame = 0; frame < replays.front().size(); ++frame) {
        Samples times;
        for (const Samples& replay : replays) {
            if (replay.size() != replays.front().size()) throw FatalError("One seed gave two different matches");
            times.push_back(replay[frame]);
        }
        worst = std::max(worst, Median(times));
    }
    return worst;
}

}  // namespace

double MeasureWorstStepMs(std::span<char* const> arguments) {
    return std::max(WorstFrameOf(arguments, kNewcomerProbe), WorstFrameOf(arguments, kVeteranProbe));
}

Samples TimeNewcomerMatch(const GameOptions& options) {
    Samples times;
    PlayAsNewcomer(options, [&](Driver& driver) { times = TimeMatch(driver); });
    return times;
}

Samples TimeVeteranMatch(const GameOptions& options) {
    Samples times;
    PlayAsVeteran(options, [&](Driver& driver) {
        StartRaid(driver);
        times = TimeMatch(driver);
    });
    return times;
}
