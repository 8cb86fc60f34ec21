/*
 * Changes whole stereo recordings in place. Loudness is measured over both channels together, so
 * one gain serves both and the stereo balance stays. Changes of level go sample by sample through
 * one helper, while changes of length treat both channels alike.
 */
#include "Tape.h"

#include <algorithm>
#include <cmath>

#include "Filter.h"

namespace {

constexpr float kLoudnessSeconds = 0.2f;  ///< About the time over which the ear sums a sound.
constexpr float kRumbleHz = 90;           ///< What lies below adds little to how loud a sound seems.
constexpr float kFadeShare = 0.25f;
constexpr float kLimitKnee = 0.5f;
constexpr float kLimitCeiling = 0.8f;

// Running sums make each window's energy a single subtraction. A tape shorter than the window
// gives 0.
float LoudestRms(const Tape& tape) {
    std::vector<double> energyBefore(tape.Length() + 1);
    std::array<Filter, 2> ears = {Filter(kRumbleHz), Filter(kRumbleHz)};
    for (size_t i = 0; i < tape.Length(); ++i) {
        const float left = ears[0].Step(tape.channels[0][i]).high;
        const float right = ears[1].Step(tape.channels[1][i]).high;
        energyBefore[i + 1] = energyBefore[i] + (left * left + right * right) / 2;
    }
    const size_t window = Samples(kLoudnessSeconds);
    double most = 0;
    for (size_t i = window; i <= tape.Length(); ++i) most = std::max(most, energyBefore[i] - energyBefore[i - window]);
    return float(std::sqrt(most / double(window)));
}

template <class Function>
void Reshape(Tape& tape, Function function) {
    for (auto& channel : tape.channels) std::transform(channel.begin(), channel.end(), channel.begin(), function);
}

}  // namespace

Tape::Tape(size_t length) : channels{std::vector<float>(length), std::vector<float>(length)} {}

// `other` must be at least as long as this tape, whose length bounds the loop.
void Tape::Add(const Tape& other, float gain) {
    for (size_t side = 0; side < channels.size(); ++side) {
        for (size_t i = 0; i < Length(); ++i) channels[side][i] += gain * other.channels[side][i];
    }
}

void Tape::SetLoudness(float db) {
    const float rms = LoudestRms(*this);
    if (rms == 0) return;
    // At -20 dB the target is 0.1, so an RMS of 0.05 needs a gain of 2.
    const float gain = std::pow(10.f, db / 20) / rms;
    Reshape(*this, [gain](float sample) { return sample * gain; });
}

void Tape::Saturate(float drive) {
    Reshape(*this, [drive](float sample) { return std::tanh(sample * drive); });
}

void Tape::WrapAround(size_t length) {
    for (auto& channel : channels) {
        // With a length of 4, sample 9 is added to sample 1. The tail may span several rounds.
        for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
        channel.resize(length);
    }
}

void Tape::FadeOutAt(size_t length) {
    const auto fade = size_t(float(length) * kFadeShare);
    for (auto& channel : channels) {
        channel.resize(length);
        // Runs backwards from the last sample, which becomes 0. With a length of 100, 25 samples
        // fade, the first by 24/25.
        for (size_t i = 0; i < fade; ++i) channel[length - 1 - i] *= float(i) / float(fade);
    }
}

void Tape::Limit() {
    Reshape(*this, [](float sample) {
        constexpr float kRoom = kLimitCeiling - kLimitKnee;
        const float excess = std::abs(sample) - kLimitKnee;
        // The curve leaves the knee with slope 1, so it has no kink there, and never passes the
        // ceiling: 0.8 becomes about 0.73.
        return excess <= 0 ? sample : std::copysign(kLimitKnee + kRoom * std::tanh(excess / kRoom), sample);
    });
}
