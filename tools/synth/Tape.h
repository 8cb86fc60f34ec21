#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

constexpr int kSampleRate = 44100;

inline size_t Samples(float seconds) {
    return static_cast<size_t>(std::llround(double(seconds) * kSampleRate));
}

/// A stereo recording, full scale at ±1.
struct Tape {
    std::array<std::vector<float>, 2> channels;

    explicit Tape(size_t length);

    size_t Length() const { return channels[0].size(); }
    void Add(const Tape& other, float gain);
    /// Scales it so that its loudest stretch has this loudness, in dB below full scale. Silence stays silent.
    void SetLoudness(float db);
    /// Rounds off the peaks: the higher `drive`, the more of the wave counts as peak.
    void Saturate(float drive);
    /// Cuts it to `length` and lets what rang on beyond that ring into the beginning, so that it loops with no seam.
    void WrapAround(size_t length);
    void FadeOutAt(size_t length);
    /// Bends what comes near full scale, leaving room for the encoder's overshoot.
    void Limit();
};
