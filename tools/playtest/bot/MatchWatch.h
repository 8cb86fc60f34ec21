#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "playtest/bot/MatchReport.h"
#include "playtest/bot/RaidTally.h"
#include "playtest/bot/Standing.h"

class GameManager;

/// Follows the matches of a run, and notices whether the game is getting anywhere.
class MatchWatch {
public:
    /// After every frame. Gives a match's report in the frame in which it ends.
    std::optional<MatchReport> Look();

    /// Since a room, a recruit, a kill, a purchase or the like last moved the game on.
    float IdleSeconds() const;
    /// Of the match under way, or the last one.
    const RaidTally& Tally() const { return tally_; }

private:
    void Begin(GameManager& match);
    void CountRooms();
    MatchReport Report() const;
    std::size_t Progress() const;

    Ref<GameManager> match_;
    int matchCount_ = 0;
    bool isReported_ = false;
    std::vector<int> roomsByFloor_;
    Standing standing_;
    RaidTally tally_;
    double startTime_ = 0;
    double startCpu_ = 0;

    std::size_t progress_ = 0;
    double progressTime_ = 0;
};
