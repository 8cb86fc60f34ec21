#pragma once

#include <string>

struct PlayerState;

/// All that a player's matches have brought, worked back from what the player holds and has bought or claimed with it.
/// A whole purchase or claim leaves it as it is, so one that is half applied shows as a change.
struct Winnings {
    int matches = 0;
    int trophies = 0;
    int gold = 0;
    int bricks = 0;
    int copies = 0;       ///< Of cards, with those in a pack that is still to be opened.
    int undelivered = 0;  ///< Buildings and soldiers that are paid for and not there.

    /// By the current world's tables.
    static Winnings Of(const PlayerState& player);

    std::string Describe() const;
    bool operator==(const Winnings&) const = default;
};
