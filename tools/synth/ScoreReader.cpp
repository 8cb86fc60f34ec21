/*
 * Reads a score file line by line and builds a Score from its commands. ReadFile wraps each line
 * in a Line, ReadCommand passes it to the method for its first word, and ExpectEnd then refuses
 * anything left over. An included file is read by the same reader, so its instruments and phrases
 * join those already there. Commands act at once on what has been read so far, so length, tempo
 * and swing belong above the lines that place notes, and instruments and phrases above their use.
 */
#include "ScoreReader.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace {

const std::map<std::string, Waveform> kWaveforms = {
    {"sine", Waveform::Sine},     {"triangle", Waveform::Triangle}, {"saw", Waveform::Saw},
    {"square", Waveform::Square}, {"noise", Waveform::Noise},
};

// Maps the names in a score to the fields of Layer. A field without an entry cannot be set, since
// ExpectEnd would reject its name.
const std::map<std::string, float Layer::*> kLayerSettings = {
    {"level", &Layer::level},
    {"pan", &Layer::pan},
    {"delay", &Layer::delay},
    {"hz", &Layer::hz},
    {"ratio", &Layer::ratio},
    {"bend", &Layer::bend},
    {"bendTime", &Layer::bendTime},
    {"vibrato", &Layer::vibrato},
    {"fm", &Layer::fm},
    {"fmRatio", &Layer::fmRatio},
    {"fmTime", &Layer::fmTime},
    {"attack", &Layer::attack},
    {"decay", &Layer::decay},
    {"sustain", &Layer::sustain},
    {"release", &Layer::release},
    {"tremolo", &Layer::tremolo},
    {"tremoloHz", &Layer::tremoloHz},
    {"lowpass", &Layer::lowpass},
    {"bandpass", &Layer::bandpass},
    {"highpass", &Layer::highpass},
    {"resonance", &Layer::resonance},
    {"sweep", &Layer::sweep},
    {"sweepTime", &Layer::sweepTime},
};

/// Cuts the end off `word`, from the first of `signs` on, and returns it; empty when there is no such sign.
std::string CutSuffix(std::string& word, const char* signs) {
    // Without a sign the position becomes the word's size, so the suffix is empty and nothing is
    // erased.
    const size_t position = std::min(word.find_first_of(signs), word.size());
    std::string suffix = word.substr(position);
    word.erase(position);
    return suffix;
}

}  // namespace

Score ScoreReader::Read(const std::filesystem::path& file) {
    ScoreReader reader;
    reader.ReadFile(file);
    if (reader.score_.seconds <= 0) throw std::runtime_error(file.string() + ": no 'sound' or 'music' gives a length");
    return reader.score_;
}

void ScoreReader::ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    int number = 1;
    for (std::string text; std::getline(stream, text); ++number) {
        try {
            Line line(text);
            // Blank lines and comments have no words and pass. A line with settings alone is
            // refused by ExpectEnd.
            if (line.HasWords()) ReadCommand(line, file.parent_path());
            line.ExpectEnd();
        } catch (const std::runtime_error& error) {
            // An error in an included file passes through here once for each file on the way out,
            // so the message lists the including file and line first, then the included one.
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + error.what());
        }
    }
}

void ScoreReader::ReadCommand(Line& line, const std::filesystem::path& folder) {
    const std::string command = line.TakeWord();
    // The path is relative to the folder of the file that includes it, not to the working
    // directory.
    if (command == "include") return ReadFile(folder / line.TakeWord());
    if (command == "sound") return ReadSound(line);
    if (command == "music") return ReadMusic(line);
    if (command == "instrument") return ReadInstrument(line);
    if (kWaveforms.contains(command)) return ReadLayer(kWaveforms.at(command), line);
    if (command == "|") return ReadBars(line);
    if (command == "play") return ReadPlay(line);
    if (command == "strike") return ReadStrike(line);
    if (command != "phrase") throw std::runtime_error("unknown command '" + command + "'");
    // A new name creates the phrase, and a known one reopens it, so further bars are added at its
    // end. The pointer is kept for later '|' lines, so phrases_ must not move its values as it
    // grows.
    openPhrase_ = &phrases_[line.TakeWord()];
    ReadBars(line);
}

void ScoreReader::ReadSound(Line& line) {
    line.Take("seconds", score_.seconds);
    line.Take("tempo", score_.tempo);
    line.Take("db", score_.db);
}

void ScoreReader::ReadMusic(Line& line) {
    float bars = 0;
    line.Take("bars", bars);
    line.Take("tempo", score_.tempo);
    line.Take("swing", score_.swing);
    line.Take("db", score_.db);
    score_.isMusic = true;
    // Needs the tempo taken above: 16 bars at 120 beats a minute last 16 * 4 * 0.5 = 32 seconds.
    // Without bars the length is 0, which Read refuses unless a later command sets one.
    score_.seconds = bars * score_.BarSeconds();
}

void ScoreReader::ReadInstrument(Line& line) {
    Instrument& instrument = score_.instruments.emplace_back();
    instrument.name = line.TakeWord();
    line.Take("db", instrument.db);
    line.Take("drive", instrument.drive);
    line.Take("reverb", instrument.reverb);
    line.Take("echo", instrument.echo);
}

// Layers go to the instrument declared last, whatever phrases or notes were read in between.
void ScoreReader::ReadLayer(Waveform waveform, Line& line) {
    if (score_.instruments.empty()) throw std::runtime_error("a layer needs an 'instrument' above it");
    Layer& layer = score_.instruments.back().layers.emplace_back();
    layer.waveform = waveform;
    for (const auto& [name, member] : kLayerSettings) line.Take(name, layer.*member);
}

void ScoreReader::ReadBars(Line& line) {
    if (!openPhrase_) throw std::runtime_error("bars need a 'phrase' above them");
    std::vector<std::string> steps;
    while (line.HasWords()) {
        const std::string word = line.TakeWord();
        // A '|' closes the bar before it. One with no steps before it, as at the start of a line,
        // is skipped and adds no empty bar.
        if (word != "|") {
            steps.push_back(word);
        } else if (!steps.empty()) {
            openPhrase_->AddBar(steps);
            steps.clear();
        }
    }
    if (!steps.empty()) throw std::runtime_error("the last bar lacks its '|'");
}

// Phrases follow one another from `bar`, which counts from 1 while Perform counts from 0. For a
// two-bar phrase, `riff-12*2` at bar=5 plays an octave down at bars 5 and 7, and the next word
// starts at bar 9.
void ScoreReader::ReadPlay(Line& line) {
    Instrument& instrument = FindInstrument(line.TakeWord());
    float bar = 1;
    line.Take("bar", bar);
    while (line.HasWords()) {
        std::string name = line.TakeWord();
        // The repeat count stands last and must be cut first, or it would end up in the shift and
        // fail to parse as a number. A phrase whose name contains '*', '+' or '-' cannot be found
        // here.
        const std::string times = CutSuffix(name, "*");
        const std::string shift = CutSuffix(name, "+-");
        const Phrase& phrase = FindPhrase(name);
        for (int left = times.empty() ? 1 : int(ParseNumber(times.substr(1))); left > 0; --left) {
            phrase.Perform(score_, bar - 1, shift.empty() ? 0 : ParseNumber(shift), instrument);
            bar += float(phrase.Bars());
        }
    }
}

void ScoreReader::ReadStrike(Line& line) {
    Instrument& instrument = FindInstrument(line.TakeWord());
    // Unless told otherwise, a struck note is held for the length of the whole piece as read so
    // far.
    Note note{.hold = score_.seconds};
    float every = 0;
    line.Take("at", note.start);
    line.Take("hold", note.hold);
    line.Take("level", note.level);
    line.Take("every", every);
    // The body runs at least once, so a strike without keys still gives one note at the default
    // key. With at=1 and every=0.5, three keys start at 1, 1.5 and 2 seconds; without `every` they
    // sound together as a chord.
    do {
        if (line.HasWords()) note.key = ParseKey(line.TakeWord());
        instrument.notes.push_back(note);
        note.start += every;
    } while (line.HasWords());
}

// The first instrument with the name is taken. The reference holds only until another instrument
// is added, which may move the list.
Instrument& ScoreReader::FindInstrument(const std::string& name) {
    for (Instrument& instrument : score_.instruments) {
        if (instrument.name == name) return instrument;
    }
    throw std::runtime_error("unknown instrument '" + name + "'");
}

const Phrase& ScoreReader::FindPhrase(const std::string& name) const {
    if (!phrases_.contains(name)) throw std::runtime_error("unknown phrase '" + name + "'");
    return phrases_.at(name);
}
