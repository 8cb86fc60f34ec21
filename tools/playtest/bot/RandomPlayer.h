#pragma once

#include "engine/core/Random.h"
#include "playtest/bot/SensiblePlayer.h"

class GameManager;

/// Presses and drags anything, anywhere, at any time. Once it has long got nowhere it moves sensibly until the game
/// goes on, so that only a true dead end stalls it. It gives up only a few of its matches, so that it mostly finds
/// what a raid does when pressed at random.
class RandomPlayer : public Player {
public:
    /// Of its matches that it may give up; it gives up most of those, since the way out is a single press.
    static constexpr float kGiveUpShare = 0.06F;

    RandomPlayer(Driver& driver, std::uint32_t seed) : driver_(driver), rescuer_(driver), random_(seed) {}

    void Move(float idleSeconds) override;

private:
    void Fidget();
    /// Mostly something that takes presses, covered or not; otherwise any pixel. Never the way out of a match that it
    /// means to play on.
    Vec2 Somewhere();
    Vec2 AnyPlace();
    /// Decides once a match whether it may give that one up.
    bool MayGiveUp();

    Driver& driver_;
    SensiblePlayer rescuer_;
    RandomGenerator random_;
    Ref<GameManager> match_;
    bool mayGiveUp_ = false;
};
