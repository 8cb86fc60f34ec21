#pragma once

#include "playtest/bot/Hand.h"
#include "playtest/bot/Player.h"

/// Plays as a person who has understood the game. It keeps no plan: each move follows from what is on the screen, so
/// it can take over anywhere.
class SensiblePlayer : public Player {
public:
    explicit SensiblePlayer(Driver& driver) : hand_(driver) {}

    void Move(float idleSeconds) override;

private:
    bool Act(float idleSeconds);
    static bool IsWaitingForGuidance(float idleSeconds);
    bool PlayRaid();
    bool ReadResult();
    bool IsViewAtRest();

    Hand hand_;
    std::optional<float> resultShownAt_;
    std::pair<Vec3, Quat> lastView_;
};
