#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "Line.h"
#include "Phrase.h"
#include "Score.h"

/// Turns a score's text into a `Score`. A fault is thrown with its file and line.
class ScoreReader {
public:
    static Score Read(const std::filesystem::path& file);

private:
    void ReadFile(const std::filesystem::path& file);
    void ReadCommand(Line& line, const std::filesystem::path& folder);
    void ReadSound(Line& line);
    void ReadMusic(Line& line);
    void ReadInstrument(Line& line);
    void ReadLayer(Waveform waveform, Line& line);
    void ReadBars(Line& line);
    void ReadPlay(Line& line);
    void ReadStrike(Line& line);
    Instrument& FindInstrument(const std::string& name);
    const Phrase& FindPhrase(const std::string& name) const;

    Score score_;
    std::map<std::string, Phrase> phrases_;
    Phrase* openPhrase_ = nullptr;  ///< The one that further bars are added to.
};
