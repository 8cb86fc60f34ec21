/*
 * Derives a run's settings from its seed and plays it through the playtest harness, with a
 * callback on the driver's frames.
 */
#include "soak/Playthrough.h"

#include "playtest/Playtest.h"

namespace {

// The two lengths have no common factor.
constexpr std::array kFrameRates{60, 10, 24, 15, 144, 30, 12, 20, 90};
constexpr std::array<Vec2i, 8> kScreenSizes{
    {{540, 960}, {768, 1024}, {1080, 2520}, {180, 320}, {1170, 2532}, {800, 1280}, {720, 1440}, {1536, 2048}}};

}  // namespace

Playthrough Playthrough::Varied(std::uint32_t seed, PlayerKind player, int matches) {
    // Seed 10 takes size 10 % 8 = 2, 1080x2520, and rate 10 % 9 = 1, 10 frames a second. With 8
    // sizes and 9 rates, 72 seeds in a row meet each pair once.
    return {.options = {.seed = seed, .size = kScreenSizes[seed % kScreenSizes.size()]},
            .framesPerSecond = kFrameRates[seed % kFrameRates.size()],
            .player = player,
            .matches = matches};
}

Playthrough Playthrough::Quick(std::uint32_t seed, const std::filesystem::path& saveDir, int matches) {
    Playthrough run = Varied(seed, PlayerKind::Sensible, matches);
    run.options.saveDir = saveDir;
    // Replaces only the rate; the screen size still follows from the seed.
    run.framesPerSecond = std::ranges::min(kFrameRates);
    return run;
}

void Playthrough::Play(const std::function<void()>& onFrame) const {
    // Declared out here so that it outlives the run in which the callback is registered under its
    // address.
    Referable listener;
    Playtest(options, framesPerSecond, [&](Driver& driver) {
        driver.onFrame.Add(&listener, onFrame);
        Campaign{.matches = matches, .player = player, .seed = options.seed}.Play(driver);
    });
}

std::string Playthrough::Command() const {
    return fmt::format("playtest --matches {} --player {} --seed {} --fps {} --size {}x{}", matches,
                       player == PlayerKind::Random ? "random" : "sensible", options.seed, framesPerSecond,
                       options.size->x, options.size->y);
}
