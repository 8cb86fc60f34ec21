/*
 * Computes the reverb and echo of a stereo tape, returning only the effect for the caller to mix
 * in. Reverb sums parallel feedback delays, passes the sum through all-pass filters one after
 * another and then takes out the low end. Echo crosses its two channels over, so each repeat feeds
 * the next on the other side.
 */
#include "Effects.h"

#include "Filter.h"

namespace {

/// Samples. Primes, so that the reflections never line up into a pitch.
constexpr size_t kReflections[] = {1103, 1201, 1289, 1373, 1451, 1531, 1601, 1693};
constexpr size_t kDiffusions[] = {563, 431, 331, 223};
// Samples added to the right side's delays, so that the two sides do not answer alike.
constexpr size_t kStereoSpread = 29;
// Must stay below 1, or the reflections would grow instead of dying away.
constexpr float kRoomFeedback = 0.83f;
constexpr float kRoomGain = 0.16f;
constexpr float kDiffusion = 0.6f;
constexpr float kDampingHz = 4200;
constexpr float kMudHz = 220;
constexpr float kEchoFeedback = 0.42f;

void AddReflections(const std::vector<float>& dry, size_t delay, std::vector<float>& wet) {
    std::vector<float> air(delay);
    Filter walls(kDampingHz);
    for (size_t i = 0; i < dry.size(); ++i) {
        // The slot holds what was written `delay` samples ago, so it has to be read before it is
        // overwritten. The filter sits inside the loop and dulls the sound again on each trip.
        float& returning = air[i % delay];
        wet[i] += kRoomGain * returning;
        returning = dry[i] + kRoomFeedback * walls.Step(returning).low;
    }
}

/// An all-pass filter: smears single reflections into a wash.
void Diffuse(std::vector<float>& wet, size_t delay) {
    std::vector<float> air(delay);
    for (size_t i = 0; i < wet.size(); ++i) {
        const float returning = air[i % delay];
        air[i % delay] = wet[i] + kDiffusion * returning;
        wet[i] = returning - kDiffusion * air[i % delay];
    }
}

}  // namespace

Tape Reverb(const Tape& dry) {
    Tape wet(dry.Length());
    for (size_t side = 0; side < wet.channels.size(); ++side) {
        std::vector<float>& channel = wet.channels[side];
        for (size_t delay : kReflections) AddReflections(dry.channels[side], delay + side * kStereoSpread, channel);
        for (size_t delay : kDiffusions) Diffuse(channel, delay + side * kStereoSpread);
        Filter mud(kMudHz);
        for (float& sample : channel) sample = mud.Step(sample).high;
    }
    return wet;
}

Tape Echo(const Tape& dry, float seconds) {
    Tape wet(dry.Length());
    auto& [left, right] = wet.channels;
    const size_t delay = Samples(seconds);
    Filter dull(kDampingHz);
    // Starting at `delay` keeps the index from going below zero. A click comes back on the left
    // after one delay, on the right after two at 0.42, and on the left after three at about 0.18.
    for (size_t i = delay; i < dry.Length(); ++i) {
        const float source = (dry.channels[0][i - delay] + dry.channels[1][i - delay]) / 2;
        left[i] = dull.Step(source + kEchoFeedback * right[i - delay]).low;
        right[i] = kEchoFeedback * left[i - delay];
    }
    return wet;
}
