#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundOptions.h"
#include "engine/audio/Voice.h"

class AudioDevice;

/// A clip being played. A `Ref` to it reads as empty once it is over.
class Sound : public Referable {
public:
    /// With no device, a loop lasts until it is stopped and any other sound until the frame's end.
    Sound(const AudioClip& clip, SoundOptions options, AudioDevice* device, bool muted);

    const AudioClip& Clip() const { return clip_; }
    const SoundOptions& Options() const { return options_; }
    /// In real seconds.
    double Age() const;

    /// Brings what is heard in line with the track's switch and the sound's place.
    void Mix(bool muted);
    /// False once it is over.
    bool Update(bool muted);

private:
    Vec3 OffsetFromListener();
    float DopplerShift(float distance);

    const AudioClip& clip_;
    SoundOptions options_;
    double startTime_;
    std::optional<Voice> voice_;
    std::optional<float> lastDistance_;
};
