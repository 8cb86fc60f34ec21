/*
 * Renders each instrument to its own tape, sums these dry, and feeds one shared reverb and one
 * shared echo with each instrument's portion. The effects join the mix before mastering, so the
 * final loudness and limit cover them too.
 */
#include "Mixdown.h"

#include <stdexcept>

#include "Effects.h"
#include "Tone.h"

namespace {

constexpr float kRingOutSeconds = 4;
constexpr float kEchoBeats = 0.75f;

Tape Record(const Instrument& instrument, const Score& score, size_t length) {
    Tape tape(length);
    // A generator with the default seed for each instrument keeps its noise the same whatever the
    // others play.
    std::minstd_rand noise;
    for (const Note& note : instrument.notes) {
        if (note.start >= score.seconds) throw std::runtime_error("'" + instrument.name + "' plays past the end");
        for (const Layer& layer : instrument.layers) Tone(layer, note, noise).RecordOn(tape);
    }
    // Saturation alters the loudness, so the level is set after it.
    if (instrument.drive > 0) tape.Saturate(instrument.drive);
    tape.SetLoudness(instrument.db);
    return tape;
}

void Master(Tape& mix, const Score& score) {
    mix.SetLoudness(score.db);
    if (score.isMusic) {
        mix.WrapAround(Samples(score.seconds));
    } else {
        mix.FadeOutAt(Samples(score.seconds));
    }
    // Limiting comes last because the steps above change the samples.
    mix.Limit();
}

}  // namespace

Tape Mixdown(const Score& score) {
    const size_t length = Samples(score.seconds + kRingOutSeconds);
    Tape mix(length), toRoom(length), toEcho(length);
    for (const Instrument& instrument : score.instruments) {
        if (instrument.notes.empty()) continue;
        const Tape stem = Record(instrument, score, length);
        mix.Add(stem, 1);
        toRoom.Add(stem, instrument.reverb);
        toEcho.Add(stem, instrument.echo);
    }
    mix.Add(Reverb(toRoom), 1);
    // At 120 beats a minute the delay is 0.75 * 0.5 = 0.375 seconds.
    mix.Add(Echo(toEcho, kEchoBeats * score.BeatSeconds()), 1);
    Master(mix, score);
    return mix;
}
