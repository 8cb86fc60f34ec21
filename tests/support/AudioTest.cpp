/*
 * Lets a test hear what the game plays: sound goes to a loopback device, which is recorded one
 * frame at a time as the engine steps, and the samples are returned or reduced to their peak.
 */
#include "support/AudioTest.h"

#include "engine/audio/AudioDevice.h"

AudioTest::AudioTest() : sounds(Service<SoundManager>()) {
    auto loopback = AudioDevice::OpenLoopback();
    // The pointer is kept because ownership moves to the sound manager below.
    device = loopback.get();
    if (!device) throw std::runtime_error("OpenAL has no loopback device");
    sounds.SetDevice(std::move(loopback));
}

std::vector<float> AudioTest::Listen(float seconds) {
    std::vector<float> heard;
    for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) {
        Step();
        std::ranges::copy(device->Record(kFrame), std::back_inserter(heard));
    }
    return heard;
}

float AudioTest::Level() {
    // Two frames are played and dropped, so sound from before a change does not count.
    Listen(2 * kFrame);
    return Peak(Listen(0.3F));
}

const AudioClip& AudioTest::Clip(std::string_view name) {
    const AudioClip* clip = AudioClip::Find(name);
    if (!clip) throw std::runtime_error(fmt::format("no clip named {}", name));
    return *clip;
}

float AudioTest::Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}
