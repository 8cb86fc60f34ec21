#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Tape.h"

/// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    struct Bands {
        float low, band, high;
    };

    explicit Filter(float hz, float resonance = 0.7f) : damping_(1 / resonance) { Tune(hz); }

    void Tune(float hz) { gain_ = std::tan(std::numbers::pi_v<float> * std::min(hz, kHighestHz) / kSampleRate); }

    Bands Step(float input) {
        const float high = (input - (damping_ + gain_) * bandState_ - lowState_) / (1 + gain_ * (damping_ + gain_));
        const float band = gain_ * high + bandState_;
        const float low = gain_ * band + lowState_;
        bandState_ = gain_ * high + band + kHum;
        lowState_ = gain_ * band + low;
        return {low, band, high};
    }

private:
    static constexpr float kHighestHz = 18000;
    static constexpr float kHum = 1e-20f;  ///< Keeps silence from decaying into denormal numbers, which are slow.

    float damping_;
    float gain_ = 0;
    float bandState_ = 0;
    float lowState_ = 0;
};
