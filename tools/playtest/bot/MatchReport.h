#pragma once

#include <string>

#include "playtest/bot/RaidTally.h"
#include "playtest/bot/Standing.h"

/// What a bot prints about each match.
struct MatchReport {
    int match = 0;  ///< Counted from 1 in this run.
    std::string result;
    int building = 0;  ///< The enemy's row.
    int floors = 0;    ///< Cleared, as are the rooms.
    int rooms = 0;
    double gameSeconds = 0;
    double cpuSeconds = 0;
    double rssMegabytes = 0;
    Standing standing;  ///< As the match began.
    RaidTally tally;

    /// On one line.
    std::string ToJson() const;
};
