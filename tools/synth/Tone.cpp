/*
 * Synthesises a note sample by sample and adds it to a tape. Each sample runs from the oscillator
 * through the filters and is then scaled by the envelope and levels. Pitch, FM depth and filter
 * cutoffs are refreshed only every few samples, and the oscillator relies on the values last set.
 */
#include "Tone.h"

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr float kDecaysToSilence = 7;   ///< e^-7 is -60 dB.
constexpr size_t kModulationStep = 16;  ///< Samples between two updates of pitch and filters.
constexpr float kVibratoHz = 5.3f;
constexpr float kVibratoOnset = 0.35f;  ///< Seconds: a player adds it to held notes only.

float Fall(float time, float decay) {
    return std::exp(-time / decay);
}

float Fraction(float cycles) {
    return cycles - std::floor(cycles);
}

// Key 69 is 440 Hz and each 12 keys double it, so key 81 is 880 Hz.
float KeyHz(float key) {
    return 440 * std::exp2((key - 69) / 12);
}

/// A sawtooth whose jump is smoothed over two samples, which keeps high notes free of aliasing.
float Saw(float phase, float step) {
    // Both corrections reach one step from the jump. At phase 0 the result is -1 + 1 = 0, and just
    // below phase 1 it is close to 1 - 1 = 0, so the two sides meet. `step` must be above 0.
    const float afterJump = std::max(0.f, 1 - phase / step);
    const float beforeJump = std::max(0.f, 1 - (1 - phase) / step);
    return 2 * phase - 1 + afterJump * afterJump - beforeJump * beforeJump;
}

}  // namespace

Tone::Tone(const Layer& layer, const Note& note, std::minstd_rand& noise)
    : layer_(layer),
      note_(note),
      noise_(noise),
      lowpass_(layer.lowpass, layer.resonance),
      bandpass_(layer.bandpass, layer.resonance),
      highpass_(layer.highpass) {}

void Tone::RecordOn(Tape& tape) {
    const size_t start = Samples(note_.start + layer_.delay);
    // A note that starts beyond the tape's end gets an `end` below `start`, and the loop is
    // skipped.
    const size_t end = std::min(start + Samples(Seconds()), tape.Length());
    // The squares of both gains add up to 2 at any pan from -1 to 1, which keeps the power even.
    const float left = std::sqrt(1 - layer_.pan);
    const float right = std::sqrt(1 + layer_.pan);
    for (size_t i = start; i < end; ++i) {
        const float time = float(i - start) / kSampleRate;
        // The first pass always lands here, so the phase step is set before the oscillator needs
        // it.
        if ((i - start) % kModulationStep == 0) Modulate(time);
        const float sample = Filtered(Oscillate()) * Envelope(time) * layer_.level * note_.level;
        tape.channels[0][i] += sample * left;
        tape.channels[1][i] += sample * right;
    }
}

float Tone::Seconds() const {
    const float released = note_.hold + kDecaysToSilence * layer_.release;
    // Without sustain the decay alone can end the note early: attack 0.01 and decay 0.05 give 0.36
    // seconds, however long the hold.
    return layer_.sustain > 0 ? released : std::min(released, layer_.attack + kDecaysToSilence * layer_.decay);
}

float Tone::Envelope(float time) const {
    float level = time < layer_.attack ? time / layer_.attack
                                       : std::lerp(layer_.sustain, 1.f, Fall(time - layer_.attack, layer_.decay));
    // Release multiplies the level reached so far, so letting go during the attack or decay causes
    // no jump.
    if (time > note_.hold) level *= Fall(time - note_.hold, layer_.release);
    if (layer_.tremolo > 0) level *= 1 - layer_.tremolo * (1 - std::cos(kTau * layer_.tremoloHz * time)) / 2;
    return level;
}

void Tone::Modulate(float time) {
    const float vibrato = layer_.vibrato * std::min(1.f, time / kVibratoOnset) * std::sin(kTau * kVibratoHz * time);
    // Bend is in semitones and dies away towards the note's own pitch; sweep below is in octaves,
    // so 1 starts the cutoffs at double.
    const float semitones = layer_.bend * Fall(time, layer_.bendTime) + vibrato;
    const float hz = layer_.ratio * (layer_.hz > 0 ? layer_.hz : KeyHz(note_.key));
    phaseStep_ = hz * std::exp2(semitones / 12) / kSampleRate;
    fmDepth_ = layer_.fm * Fall(time, layer_.fmTime) / kTau;

    const float sweep = std::exp2(layer_.sweep * Fall(time, layer_.sweepTime));
    lowpass_.Tune(layer_.lowpass * sweep);
    bandpass_.Tune(layer_.bandpass * sweep);
    highpass_.Tune(layer_.highpass * sweep);
}

float Tone::Oscillate() {
    // FM can push the phase outside 0 to 1, where the waveforms expect it, hence the wrap.
    const float sample = Wave(layer_.fm > 0 ? Fraction(phase_ + fmDepth_ * std::sin(kTau * fmPhase_)) : phase_);
    phase_ = Fraction(phase_ + phaseStep_);
    fmPhase_ = Fraction(fmPhase_ + phaseStep_ * layer_.fmRatio);
    return sample;
}

float Tone::Wave(float phase) {
    switch (layer_.waveform) {
        case Waveform::Sine: return std::sin(kTau * phase);
        case Waveform::Triangle: return 1 - 4 * std::abs(Fraction(phase + 0.25f) - 0.5f);
        // Half a cycle's shift starts the wave at its zero crossing instead of at the jump.
        case Waveform::Saw: return Saw(Fraction(phase + 0.5f), phaseStep_);
        // Two saws half a cycle apart differ by a constant: at phase 0.25 that is 0.5 - (-0.5) =
        // 1.
        case Waveform::Square: return Saw(Fraction(phase + 0.5f), phaseStep_) - Saw(phase, phaseStep_);
        case Waveform::Noise: return 2 * float(noise_()) / float(std::minstd_rand::max()) - 1;
    }
    return 0;
}

float Tone::Filtered(float sample) {
    if (layer_.lowpass > 0) sample = lowpass_.Step(sample).low;
    if (layer_.bandpass > 0) sample = bandpass_.Step(sample).band;
    if (layer_.highpass > 0) sample = highpass_.Step(sample).high;
    return sample;
}
