/*
 * Plays the same seed twice, once without drawing and once taking a picture every few frames, and
 * fails if drawing changed the course of the game. Frame count, analytics and saved values must
 * agree. The drawn run's digests are then printed as one line, by which separate builds can be
 * compared.
 */
#include "engine/host/Screenshot.h"
#include "engine/store/Files.h"
#include "engine/store/SaveDatabase.h"
#include "engine/store/TemporaryFolder.h"
#include "playtest/PlaytestFailure.h"
#include "soak/Digest.h"
#include "soak/Playthrough.h"
#include "soak/Trials.h"

namespace {

constexpr Vec2i kSmallScreen{180, 320};

struct Outcome {
    int frames = 0;
    SaveEntries save;
    std::string analytics;
    Digest pictures;  ///< Of the frames drawn, pixel by pixel.
};

Digest DigestOf(const SaveEntries& save) {
    Digest digest;
    // The added byte is the terminator that `c_str` guarantees. Without it, "ab" with "c" would
    // hash the same as "a" with "bc".
    for (const auto& [key, value] : save) {
        // With the end of each text, so that no two saves run together alike.
        for (const std::string& text : {key, value}) digest.Add(std::string_view(text.c_str(), text.size() + 1));
    }
    return digest;
}

/// What every build of the game must give alike, each part on its own to show where two differ.
std::string Fingerprint(const Outcome& outcome) {
    const Digest save = DigestOf(outcome.save);
    Digest events;
    events.Add(outcome.analytics);
    Digest whole;
    // Hashes the parts' hexadecimal texts, in this fixed order; another order would give another
    // digest.
    for (const Digest& part : {save, events, outcome.pictures}) whole.Add(part.ToText());
    return fmt::format("digest {}: save {}, analytics {}, {} frames drawn {}", whole.ToText(), save.ToText(),
                       events.ToText(), outcome.frames, outcome.pictures.ToText());
}

Outcome PlayOnce(std::uint32_t seed, std::optional<int> drawEvery) {
    const TemporaryFolder folder;
    // The tutorial, and a match that is left to chance.
    Playthrough run = Playthrough::Quick(seed, folder.Path(), /*matches=*/2);
    // Replaces the size that the seed chose, which keeps each picture small to take and hash.
    run.options.size = kSmallScreen;
    run.player = seed % 2 == 0 ? PlayerKind::Random : PlayerKind::Sensible;
    Outcome outcome;
    run.Play([&] {
        ++outcome.frames;
        // With `drawEvery` 30, frames 30, 60 and so on are pictured. Without it frames are still
        // counted, but the picture digest keeps its starting value.
        if (!drawEvery || outcome.frames % *drawEvery != 0) return;
        const Bitmap picture = Screenshot::Take();
        outcome.pictures.Add(std::as_bytes(std::span(picture.Data(), picture.Width() * picture.Height())));
    });
    // Both files are read once play has ended and before `folder` goes out of scope and takes them
    // with it.
    outcome.save = SaveDatabase::Read(folder.Path() / "save.db");
    outcome.analytics = ReadFile(folder.Path() / "analytics.log");
    return outcome;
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
    // The sizes are compared first because the loop below visits only the undrawn run's keys, and
    // would pass over one that only the drawn run saved.
    RequireSame(undrawn.save.size(), drawn.save.size(), "saved values");
    for (const auto& [key, value] : undrawn.save) RequireSame(value, drawn.save[key], key);
    fmt::print("the same {} frames, {} saved values and {} analytics events\n", drawn.frames, drawn.save.size(),
               std::ranges::count(drawn.analytics, '\n'));
    fmt::print("{}\n", Fingerprint(drawn));
}
