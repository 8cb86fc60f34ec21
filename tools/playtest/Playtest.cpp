#include "playtest/Playtest.h"

#include "app/AssembleGame.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/scene/World.h"
#include "engine/store/TemporaryFolder.h"
#include "playtest/Lineup.h"
#include "playtest/PlaytestFailure.h"

namespace {

/// The first moment of 2030, so that one seed gives one run on any day.
constexpr std::int64_t kStartDate = 1'893'456'000;

/// Notes the first error in the log. It cannot throw there and then, since the guard around a hook would catch it.
class ErrorWatch : public Referable {
public:
    ErrorWatch() { Log::OnMessage().Add(this, &ErrorWatch::Hear); }

    void Check() const {
        if (firstError_) throw PlaytestFailure("an error was logged: " + *firstError_);
    }

private:
    void Hear(LogLevel level, std::string_view message) {
        if (level == LogLevel::Error && !firstError_) firstError_ = message;
    }

    std::optional<std::string> firstError_;
};

void Play(const GameOptions& options, Driver& driver, const std::function<void(Driver&)>& player) {
    World world;
    WallClock::Simulate(kStartDate);
    RegisterLineup();
    AssembleGame(options);
    driver.Step();
    player(driver);
}

}  // namespace

void Playtest(GameOptions options, int framesPerSecond, const std::function<void(Driver&)>& player) {
    std::optional<TemporaryFolder> throwaway;
    if (options.saveDir.empty()) options.saveDir = throwaway.emplace().Path();

    ErrorWatch errors;
    Driver driver(framesPerSecond);
    driver.onFrame.Add(&errors, &ErrorWatch::Check);
    try {
        Play(options, driver, player);
        errors.Check();
    } catch (const PlaytestFailure& failure) {
        throw PlaytestFailure(fmt::format("seed {}, frame {}: {}", options.seed, Time::Frame(), failure.what()));
    }
}
