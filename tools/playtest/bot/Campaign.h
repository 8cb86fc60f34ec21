#pragma once

#include <filesystem>
#include <functional>

#include "playtest/Driver.h"
#include "playtest/bot/MatchWatch.h"

enum class PlayerKind { Sensible, Random };

struct Campaign {
    int matches = 1;
    PlayerKind player = PlayerKind::Sensible;
    std::uint32_t seed = 1;       ///< Of the random player's whims.
    std::filesystem::path shots;  ///< A folder for a picture of each new screen; empty for none.
    /// The sensible player fails the run on a room choice whose picture is wrong (`ChoiceWatch`). A test that counts
    /// such faults turns this off and keeps a watch of its own.
    bool watchesChoices = true;
    std::function<void(const MatchReport&)> onMatch = [](const MatchReport&) {};

    /// Lets the bot play from wherever the game is until it is home after its last match.
    /// Throws `PlaytestFailure` when the game gets nowhere for too long.
    void Play(Driver& driver) const;
};
