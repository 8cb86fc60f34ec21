#include "engine/host/Screenshot.h"
#include "engine/store/Files.h"
#include "engine/store/SaveDatabase.h"
#include "engine/store/TemporaryFolder.h"
#include "playtest/PlaytestFailure.h"
#include "soak/Playthrough.h"
#include "soak/Trials.h"

namespace {

constexpr Vec2i kSmallScreen{180, 320};

struct Outcome {
    int frames = 0;
    SaveEntries save;
    std::string analytics;
};

Outcome PlayOnce(std::uint32_t seed, std::optional<int> drawEvery) {
    const TemporaryFolder folder;
    // The tutorial, and a match that is left to chance.
    Playthrough run = Playthrough::Quick(seed, folder.Path(), /*matches=*/2);
    run.options.size = kSmallScreen;
    run.player = seed % 2 == 0 ? PlayerKind::Random : PlayerKind::Sensible;
    int frames = 0;
    run.Play([&] {
        ++frames;
        if (drawEvery && frames % *drawEvery == 0) Screenshot::Take();
    });
    return {frames, SaveDatabase::Read(folder.Path() / "save.db"), ReadFile(folder.Path() / "analytics.log")};
}

void RequireSame(const auto& undrawn, const auto& drawn, std::string_view what) {
    if (undrawn != drawn) throw PlaytestFailure(fmt::format("{}: {} undrawn, but {} drawn", what, undrawn, drawn));
}

}  // namespace

void Trials::Replay(std::uint32_t seed, int drawEvery) {
    const Outcome undrawn = PlayOnce(seed, std::nullopt);
    Outcome drawn = PlayOnce(seed, drawEvery);
    RequireSame(undrawn.frames, drawn.frames, "frames");
    RequireSame(undrawn.analytics, drawn.analytics, "the analytics");
    RequireSame(undrawn.save.size(), drawn.save.size(), "saved values");
    for (const auto& [key, value] : undrawn.save) RequireSame(value, drawn.save[key], key);
    fmt::print("the same {} frames, {} saved values and {} analytics events\n", drawn.frames, drawn.save.size(),
               std::ranges::count(drawn.analytics, '\n'));
}
