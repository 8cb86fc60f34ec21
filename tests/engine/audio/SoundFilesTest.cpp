/*
 * Decodes the game's sound files and measures their samples, so that a badly cut or badly levelled
 * recording fails a test. Recording reads a whole clip into memory and offers peaks, loudness and
 * jumps between samples. Effects are checked for a prompt start, headroom and a quiet end, music
 * for even loudness and a smooth loop.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggReader.h"

namespace {

struct Recording {
    explicit Recording(const AudioClip& clip) {
        OggReader reader(clip.path);
        channels = reader.Channels();
        // Counts the samples of all channels together, since they lie interleaved: stereo at
        // 48,000 Hz has 96,000 a second. Positions and lengths in this struct are in this unit.
        perSecond = reader.SampleRate() * channels;
        samples = reader.ReadAll();
    }

    // The index wraps around, so negative ones read from the end: with 1,000 samples, -20 reads
    // number 980. The division brings 16-bit samples into the range from -1 up to just below 1.
    float At(int index) const { return samples[(index + samples.size()) % samples.size()] / 32768.0F; }
    int Size() const { return static_cast<int>(samples.size()); }

    // The end is excluded, so Peak(-20, 0) covers exactly the last 20 samples.
    float Peak(int from, int to) const {
        float peak = 0;
        for (int i = from; i < to; ++i) peak = std::max(peak, std::abs(At(i)));
        return peak;
    }

    /// In dB below full scale, quietest first.
    std::vector<float> LoudnessOfEachTenthSecond() const {
        std::vector<float> levels;
        const int window = perSecond / 10;
        for (int start = 0; start + window <= Size(); start += window) {
            float energy = 0;
            for (int i = start; i < start + window; ++i) energy += At(i) * At(i);
            // The mean of the squares becomes decibels: a steady 0.1 has a mean of 0.01 and gives
            // -20. A window of pure silence gives minus infinity and sorts first. A rest shorter
            // than a window is left out.
            levels.push_back(10 * std::log10(energy / window));
        }
        std::ranges::sort(levels);
        return levels;
    }

    /// How far the wave jumps on its way to that sample.
    float Jump(int index) const { return std::abs(At(index) - At(index - channels)); }

    int channels;
    int perSecond;
    std::vector<int16_t> samples;
};

TEST(SoundFiles, EverySoundIsHeardAtOnceNeverClipsAndDiesAway) {
    ASSERT_FALSE(AudioClip::All().empty());
    for (const AudioClip& clip : AudioClip::All()) {
        // Music has other demands and a test of its own.
        if (clip.name.starts_with("bgm_")) continue;
        SCOPED_TRACE(clip.name);
        const Recording sound(clip);
        EXPECT_EQ(sound.channels, 1) << "only mono sounds can be placed";
        EXPECT_LT(sound.Peak(0, sound.Size()), 0.9F);
        EXPECT_GT(sound.Peak(0, sound.perSecond / 10), 0.01F);
        EXPECT_LT(sound.Peak(-20, 0), 0.005F);
        const float loudest = sound.LoudnessOfEachTenthSecond().back();
        EXPECT_GT(loudest, -30);
        EXPECT_LT(loudest, -10);
    }
}

TEST(SoundFiles, MusicIsLongEvenAndLoopsWithoutAClickOrAGap) {
    for (const char* name : {"bgm_main", "bgm_game"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(AudioClip::Find(name));
        const Recording music(*AudioClip::Find(name));
        EXPECT_GE(music.Size(), 30 * music.perSecond);
        EXPECT_LT(music.Peak(0, music.Size()), 0.9F);
        const std::vector<float> levels = music.LoudnessOfEachTenthSecond();
        EXPECT_GT(levels.front(), -50);
        // The middle of the sorted levels is the median, which has to lie between -27 and -21 dB.
        EXPECT_NEAR(levels[levels.size() / 2], -24, 3);

        float usualJump = 0;
        // The largest jump among the last 400 samples is the yardstick for the seam: the step from
        // the end back to the start, on either of two channels, may be at most half as large
        // again.
        for (int i = -400; i < 0; ++i) usualJump = std::max(usualJump, music.Jump(i));
        EXPECT_LT(std::max(music.Jump(0), music.Jump(1)), 1.5F * usualJump);
        // Both sides of the seam must carry sound, as silence there would pass the jump check but
        // be heard as a gap.
        EXPECT_GT(music.Peak(-200, 0), 0.005F);
        EXPECT_GT(music.Peak(0, 200), 0.005F);
    }
}

}  // namespace
