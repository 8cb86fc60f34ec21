#pragma once

#include <functional>
#include <string>

#include "app/GameOptions.h"
#include "playtest/bot/Campaign.h"

/// One run of the game by a bot, from its start to the home scene after its last match.
struct Playthrough {
    GameOptions options;
    int framesPerSecond = Driver::kUsualFrameRate;
    PlayerKind player = PlayerKind::Sensible;
    int matches = 1;

    /// Consecutive seeds go through every pairing of frame rate and screen shape.
    static Playthrough Varied(std::uint32_t seed, PlayerKind player, int matches);
    /// At the lowest frame rate, which is the cheapest to play.
    static Playthrough Quick(std::uint32_t seed, const std::filesystem::path& saveDir, int matches);

    /// Throws as `Playtest` does. `onFrame` is called after every frame but the first.
    void Play(const std::function<void()>& onFrame = [] {}) const;

    /// The `playtest` command that plays the same, but for its --save-dir.
    std::string Command() const;
};
