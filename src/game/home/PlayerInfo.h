#pragma once

#include <string>

/// A player as the leaderboard and the match page show one.
struct PlayerInfo {
    std::string name;
    int score = 0;  ///< Trophies.
    int avatarId = 0;

    /// The player, as saved.
    static PlayerInfo Saved();
};
