#pragma once

#include <algorithm>

/// The frame clock, in seconds. Game time runs at the time scale; real time ignores it.
class Time {
public:
    static constexpr float kFixedStep = 0.02F;
    static constexpr float kLongestFrame = 0.1F;

    /// The game time that this frame covers; during a physics step, `kFixedStep`.
    static float Delta() { return state_.delta; }
    static float RealDelta() { return state_.realDelta; }
    /// Since the run began. Use the precise forms where hours of play would eat a float's digits.
    static float Now() { return static_cast<float>(state_.now); }
    static float RealNow() { return static_cast<float>(state_.realNow); }
    static double PreciseNow() { return state_.now; }
    static double PreciseRealNow() { return state_.realNow; }
    static int Frame() { return state_.frame; }

    static float Scale() { return state_.scale; }
    /// Takes effect with the next frame.
    static void SetScale(float scale) { state_.scale = std::max(scale, 0.0F); }

private:
    friend class World;

    struct State {
        double now;
        double realNow;
        float delta;
        float realDelta;
        float scale;
        int frame;
    };

    static void Reset() { state_ = {.scale = 1}; }

    static void Advance(float realSeconds) {
        state_.realDelta = std::clamp(realSeconds, 0.0F, kLongestFrame);
        state_.delta = state_.realDelta * state_.scale;
        state_.realNow += state_.realDelta;
        state_.now += state_.delta;
        ++state_.frame;
    }

    static inline State state_{.scale = 1};
};
