#pragma once

#include <string>
#include <vector>

#include "Score.h"

/// Some bars of notes that any instrument can play, anywhere in a piece.
class Phrase {
public:
    /// The steps share the bar evenly. Each is a note (`F#4`), a chord (`C4+E4`), a drum hit (`x`, or a soft `o`),
    /// a rest (`.`) or a tie that lengthens the step before it (`-`).
    void AddBar(const std::vector<std::string>& steps);
    int Bars() const { return bars_; }
    /// Adds the notes, in the score's tempo and swing, to the instrument's. `firstBar` counts from 0.
    void Perform(const Score& score, float firstBar, float transpose, Instrument& instrument) const;

private:
    struct Step {
        float start;  ///< Beats, like `end`.
        float end;
        std::vector<float> keys;
        float level;
    };

    std::vector<Step> steps_;
    int bars_ = 0;
};

/// "C4" is 60, "F#4" 66 and "Bb3" 58.
float ParseKey(const std::string& name);
