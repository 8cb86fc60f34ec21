/*
 * Joins a clip to a voice and keeps its gain, pan and pitch in step with the listener. The
 * constructor streams music from its file and takes other tracks from the device's buffers, then
 * mixes before it starts, so that the first samples already have their gain. Update mixes spatial
 * sounds again, and the change in their distance gives the Doppler shift.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/OggReader.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float kSpeedOfSound = 343;
// Holds the Doppler factor between 343 / 514.5, about 0.67, and 343 / 171.5, which is 2.
constexpr float kFastestSource = kSpeedOfSound / 2;  ///< So that a camera cut does not shriek.

}  // namespace

Sound::Sound(const AudioClip& clip, SoundOptions options, AudioDevice* device, bool muted)
    : clip_(clip), options_(std::move(options)), startTime_(Time::PreciseRealNow()) {
    if (!device) return;
    voice_.emplace();
    if (options_.track == SoundTrack::Music) {
        voice_->Stream(std::make_unique<OggReader>(clip.path), options_.loop);
    } else {
        voice_->Load(device->BufferOf(clip), options_.loop);
    }
    Mix(muted);
    voice_->Start();
}

double Sound::Age() const {
    return Time::PreciseRealNow() - startTime_;
}

void Sound::Mix(bool muted) {
    if (!voice_) return;
    const float blend = Clamp01(options_.spatialBlend);
    const Vec3 offset = blend > 0 ? OffsetFromListener() : Vec3(0);
    const float distance = Length(offset);
    const float gain = muted ? 0 : options_.volume * Lerp(1.0F, options_.RollOff(distance), blend);
    voice_->SetMix(gain, blend * Normalized(offset).x, options_.pitch * DopplerShift(distance));
}

bool Sound::Update(bool muted) {
    if (!voice_) return options_.loop;
    if (options_.spatialBlend > 0) Mix(muted);
    return voice_->Update();
}

Vec3 Sound::OffsetFromListener() {
    if (options_.follow) options_.position = options_.follow->Position();
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return options_.position;
    const SceneObject& listener = camera->Object();
    // Turned into the listener's own axes, so that x tells right from left however the camera
    // faces.
    return Inverse(listener.Rotation()) * (options_.position - listener.Position());
}

float Sound::DopplerShift(float distance) {
    // The first call has no earlier distance and counts as no movement. Receding by 1 in 0.1 s at
    // level 1 gives speed 10 and a factor of 343 / 353, about 0.97.
    const float receded = distance - std::exchange(lastDistance_, distance).value_or(distance);
    const float speed = Time::RealDelta() > 0 ? options_.dopplerLevel * receded / Time::RealDelta() : 0;
    return kSpeedOfSound / (kSpeedOfSound + Clamp(speed, -kFastestSource, kFastestSource));
}
