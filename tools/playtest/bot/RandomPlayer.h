#pragma once

#include "engine/core/Random.h"
#include "playtest/bot/SensiblePlayer.h"

/// Presses and drags anything, anywhere, at any time. Once it has long got nowhere it moves sensibly until the game
/// goes on, so that only a true dead end stalls it.
class RandomPlayer : public Player {
public:
    RandomPlayer(Driver& driver, std::uint32_t seed) : driver_(driver), rescuer_(driver), random_(seed) {}

    void Move(float idleSeconds) override;

private:
    void Fidget();
    /// Mostly something that takes presses, covered or not; otherwise any pixel.
    Target Somewhere();

    Driver& driver_;
    SensiblePlayer rescuer_;
    RandomGenerator random_;
};
