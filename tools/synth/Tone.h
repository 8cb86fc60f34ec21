/*
 * Plays a note through one layer, adding to what the tape already holds. Phases and filters carry
 * on from sample to sample, so each recording needs a fresh object.
 */
#pragma once

#include <random>

#include "Filter.h"
#include "Score.h"
#include "Tape.h"

/// One layer sounding one note.
class Tone {
public:
    Tone(const Layer& layer, const Note& note, std::minstd_rand& noise);

    void RecordOn(Tape& tape);

private:
    float Seconds() const;
    float Envelope(float time) const;
    void Modulate(float time);
    float Oscillate();
    float Wave(float phase);
    float Filtered(float sample);

    // Held by reference: layer, note and generator must outlive the tone.
    const Layer& layer_;
    const Note& note_;
    std::minstd_rand& noise_;
    Filter lowpass_, bandpass_, highpass_;
    float phase_ = 0;  ///< In cycles, like the next three.
    float phaseStep_ = 0;
    float fmPhase_ = 0;
    float fmDepth_ = 0;
};
