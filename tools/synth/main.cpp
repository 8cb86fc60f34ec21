/*
 * Turns a score file into a 16-bit WAV file, in stereo for music and otherwise in mono. The score
 * is read and mixed down before the output is opened, so a faulty score leaves an existing output
 * file untouched. Exceptions end in a message and exit code 1.
 */
#include <cstdint>
#include <fstream>
#include <iostream>

#include "Mixdown.h"
#include "ScoreReader.h"

namespace {

constexpr uint32_t kSampleBytes = 2;

void Put(std::ostream& out, uint32_t value, uint32_t bytes) {
    // Lowest byte first, as WAV requires: 44100 in 4 bytes becomes 44 AC 00 00 in hex.
    for (uint32_t i = 0; i < bytes; ++i) out.put(char(value >> (8 * i)));
}

void PutSample(std::ostream& out, float sample) {
    // Going through a signed integer keeps negative samples defined: -0.5 becomes -16383, stored
    // as 01 C0. Samples must stay within ±1 or they wrap.
    Put(out, uint32_t(int32_t(sample * INT16_MAX)), kSampleBytes);
}

void PutWavHeader(std::ostream& out, uint32_t channels, uint32_t frames) {
    constexpr uint32_t kHeaderRest = 36, kFormatSize = 16, kIntegerSamples = 1;
    const uint32_t frameBytes = channels * kSampleBytes;
    Put(out << "RIFF", kHeaderRest + frames * frameBytes, 4);
    Put(out << "WAVEfmt ", kFormatSize, 4);
    Put(out, kIntegerSamples, 2);
    Put(out, channels, 2);
    Put(out, kSampleRate, 4);
    Put(out, kSampleRate * frameBytes, 4);
    Put(out, frameBytes, 2);
    Put(out, 8 * kSampleBytes, 2);
    Put(out << "data", frames * frameBytes, 4);
}

void WriteWav(const std::string& file, const Tape& tape, bool isStereo) {
    std::ofstream out(file, std::ios::binary);
    PutWavHeader(out, isStereo ? 2 : 1, uint32_t(tape.Length()));
    const auto& [left, right] = tape.channels;
    for (size_t i = 0; i < tape.Length(); ++i) {
        PutSample(out, isStereo ? left[i] : (left[i] + right[i]) / 2);
        if (isStereo) PutSample(out, right[i]);
    }
    // A failed open or write leaves the stream in a failed state, so this one check catches both.
    if (!out.flush()) throw std::runtime_error("cannot write " + file);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 3) throw std::runtime_error("usage: synth SCORE OUTPUT.wav");
        const Score score = ScoreReader::Read(argv[1]);
        WriteWav(argv[2], Mixdown(score), score.isMusic);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
