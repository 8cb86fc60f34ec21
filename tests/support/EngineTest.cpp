/*
 * Gives each test a world of its own and steps it in fixed frames, while every log message is
 * recorded. Errors that nobody has claimed by the end become test failures in the destructor.
 * `RunFor` and `RunUntil` both advance through `Step`, so simulated time depends on frames alone.
 */
#include "support/EngineTest.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/WallClock.h"

namespace {

constexpr std::int64_t kStartDate = 1'700'000'000;

auto Containing(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

EngineTest::EngineTest() {
    Log::SetEnabled(false);
    Log::SetMissesFail(true);
    Log::OnMessage().Add(this, &EngineTest::Record);
    RestartWorld();
}

EngineTest::~EngineTest() {
    // The world goes while `Record` still listens, so errors logged during its teardown count too.
    world.reset();
    Log::OnMessage().RemoveAllOf(this);
    for (const std::string& error : errors_) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

void EngineTest::RestartWorld() {
    // Without this the new world would be built while the old one still exists.
    world.reset();
    world = std::make_unique<World>();
    Random::Seed(1);
    WallClock::Simulate(kStartDate);
    Screen::SetSize(Screen::kDefaultSize);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) World::Current().Step(kFrame);
}

void EngineTest::RunFor(float seconds) {
    Step(RoundToInt(seconds / kFrame));
}

bool EngineTest::RunUntil(const std::function<bool()>& done, float limitSeconds) {
    // The condition is tested before the first frame and again after the last: a limit of 10
    // seconds allows 600 frames.
    for (int left = RoundToInt(limitSeconds / kFrame); !done(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

bool EngineTest::TakeError(std::string_view text) {
    return std::erase_if(errors_, Containing(text)) > 0;
}

bool EngineTest::Logged(std::string_view text) const {
    return std::ranges::any_of(lines_, Containing(text));
}

void EngineTest::Record(LogLevel level, std::string_view message) {
    lines_.emplace_back(message);
    if (level == LogLevel::Error) errors_.emplace_back(message);
}
