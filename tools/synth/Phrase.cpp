/*
 * Turns written bars into steps timed in beats, and later into an instrument's notes timed in
 * seconds. Because tempo, swing, position and transposition are applied only in Perform, one
 * phrase can be played many times in different places.
 */
#include "Phrase.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "Line.h"

namespace {

constexpr float kBeatsPerBar = 4;
constexpr size_t kFinestGrid = 48;  ///< Steps to a bar. Counts that do not divide it are slips of the pen.
constexpr float kSoftHit = 0.45f;

std::vector<float> ParseKeys(const std::string& step) {
    // A rest is a step without keys. It makes no note, but a tie after it lengthens the rest and
    // not the note before.
    if (step == ".") return {};
    if (step == "x" || step == "o") return {Note().key};
    std::vector<float> keys;
    std::istringstream chord(step);
    for (std::string name; std::getline(chord, name, '+');) keys.push_back(ParseKey(name));
    return keys;
}

/// Stretches the first half of each beat and squeezes the second.
float Swung(float beat, float swing) {
    const float fromMiddle = std::abs(beat - std::floor(beat) - 0.5f);
    return beat + swing * (1 - 2 * fromMiddle);
}

}  // namespace

float ParseKey(const std::string& name) {
    // A letter's place in this string is its semitone above C, with blanks for the black keys: F
    // is at 5, so F#4 is 12 * 5 + 5 + 1 = 66.
    constexpr std::string_view kOctave = "C D EF G A B";
    const size_t semitone = name.size() < 2 ? kOctave.npos : kOctave.find(name[0]);
    if (semitone == kOctave.npos) throw std::runtime_error("'" + name + "' is no note");
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    const float octave = ParseNumber(name.substr(accidental == 0 ? 1 : 2));
    return 12 * (octave + 1) + float(int(semitone) + accidental);
}

void Phrase::AddBar(const std::vector<std::string>& steps) {
    // Checked before bars_ is raised, so a refused bar leaves the phrase unchanged.
    if (steps.empty() || kFinestGrid % steps.size() != 0) {
        throw std::runtime_error("a bar cannot have " + std::to_string(steps.size()) + " steps");
    }
    const float length = kBeatsPerBar / float(steps.size());
    float beat = kBeatsPerBar * float(bars_++);
    for (const std::string& step : steps) {
        if (step != "-") {
            steps_.push_back({beat, beat + length, ParseKeys(step), step == "o" ? kSoftHit : 1});
        } else if (!steps_.empty()) {
            // The step may belong to the bar before, so a tie carries across the bar line. With no
            // step at all yet, a tie is just silence.
            steps_.back().end += length;
        }
        beat += length;
    }
}

void Phrase::Perform(const Score& score, float firstBar, float transpose, Instrument& instrument) const {
    const auto seconds = [&](float beat) {
        return firstBar * score.BarSeconds() + Swung(beat, score.swing) * score.BeatSeconds();
    };
    for (const Step& step : steps_) {
        const float start = seconds(step.start);
        for (float key : step.keys) {
            instrument.notes.push_back({start, seconds(step.end) - start, key + transpose, step.level});
        }
    }
}
