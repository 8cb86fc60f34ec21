#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class SceneObject;

enum class SoundTrack { Music, Sfx, UI, Count };

/// How a clip is played.
struct SoundOptions {
    SoundTrack track = SoundTrack::Sfx;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    bool persistent = false;  ///< Plays on through scene loads.
    /// 0 sounds the same everywhere; 1 fades with its distance from the main camera and comes from its side.
    float spatialBlend = 0;
    bool bypassEffects = false;  ///< The mixer is dry, so this and the next always hold.
    bool bypassReverbZones = false;
    int priority = 128;  ///< When voices run out, the highest number gives way.
    float dopplerLevel = 0;
    Vec3 position{0};
    Ref<SceneObject> follow;  ///< Moves `position` while it exists.
    float minDistance = 1;
    float maxDistance = 500;
    /// Keys of (share of `maxDistance`, volume). With none, the volume halves as the distance doubles.
    std::vector<Vec2> rollOffCurve;

    /// The share of the volume that a fully spatial sound keeps at that distance.
    float RollOff(float distance) const;
};
