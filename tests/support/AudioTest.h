#pragma once

#include <span>
#include <vector>

#include "engine/audio/SoundManager.h"
#include "support/EngineTest.h"

/// A world whose sound manager plays into a loopback device.
class AudioTest : public EngineTest {
protected:
    static constexpr float kSilent = 1e-4F;
    static constexpr float kAudible = 0.02F;

    AudioTest();

    /// Runs frames for that long and returns what was heard, left and right in turn.
    std::vector<float> Listen(float seconds);
    /// The peak of what is heard once a change of volume has settled.
    float Level();

    static const AudioClip& Clip(std::string_view name);
    static float Peak(std::span<const float> samples);

    SoundManager& sounds;
    AudioDevice* device;
};
