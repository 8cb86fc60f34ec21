#pragma once

#include <string>

/// What a match was like to play: the squads that set out, and their fights.
class RaidTally {
public:
    int squads = 0;  ///< One for each floor begun.
    int mergedSquads = 0;
    int bondedSquads = 0;
    int largestSquad = 0;
    int recruits = 0;
    int fights = 0;
    double fightSeconds = 0;
    int kills = 0;
    int losses = 0;

    /// After every frame of the match.
    void Look();
    std::string ToJson() const;

private:
    void CountSquad();
    void CountFight();
    void CountFallen();

    bool wasFighting_ = false;
    int fallenCounted_ = 0;
};
