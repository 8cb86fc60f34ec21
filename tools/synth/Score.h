#pragma once

#include <string>
#include <vector>

enum class Waveform { Sine, Triangle, Saw, Square, Noise };

/// One oscillator with its envelope and filters. Times are seconds; a `decay` or `...Time` is the time to fall to 1/e.
struct Layer {
    Waveform waveform = Waveform::Sine;
    float level = 1;
    float pan = 0;    ///< -1 is left, 1 is right.
    float delay = 0;  ///< After the note's start.

    float hz = 0;     ///< A fixed pitch; 0 follows the note.
    float ratio = 1;  ///< Multiplies the pitch.
    float bend = 0;   ///< Semitones above the pitch at the start.
    float bendTime = 0.05f;
    float vibrato = 0;  ///< Semitones.
    float fm = 0;       ///< Depth of the phase modulation at the start, in radians.
    float fmRatio = 1;
    float fmTime = 0.3f;

    float attack = 0.001f;
    float decay = 0.2f;
    float sustain = 0;     ///< The level that the decay settles on, 0 to 1.
    float release = 0.1f;  ///< Like `decay`, once the note is let go.
    float tremolo = 0;     ///< Depth, 0 to 1.
    float tremoloHz = 5;

    float lowpass = 0;  ///< Hz, like the next two; 0 leaves the filter out.
    float bandpass = 0;
    float highpass = 0;
    float resonance = 0.7f;
    float sweep = 0;  ///< Octaves above the filters' frequencies at the start.
    float sweepTime = 0.1f;
};

struct Note {
    float start = 0;  ///< Seconds.
    float hold = 0;   ///< Seconds until it is let go.
    float key = 60;   ///< Semitones; 60 is middle C.
    float level = 1;
};

struct Instrument {
    std::string name;
    float db = 0;      ///< Its loudness in the mix, whatever the levels of its layers add up to.
    float drive = 0;   ///< Saturation: 1 is warm, 5 is crunchy.
    float reverb = 0;  ///< How much of it feeds the room, 0 to 1.
    float echo = 0;    ///< How much of it feeds the echo, 0 to 1.
    std::vector<Layer> layers;
    std::vector<Note> notes;
};

/// Everything that one sound file is made from. `README.md` describes its text form.
struct Score {
    bool isMusic = false;  ///< Music is stereo and loops; anything else is mono and dies away.
    float seconds = 0;
    float tempo = 120;  ///< Beats a minute, four to the bar.
    float swing = 0;    ///< How late the off-beat eighths come, in beats.
    float db = -18;     ///< The result's loudness, relative to full scale.
    std::vector<Instrument> instruments;

    float BeatSeconds() const { return 60 / tempo; }
    float BarSeconds() const { return 4 * BeatSeconds(); }
};
