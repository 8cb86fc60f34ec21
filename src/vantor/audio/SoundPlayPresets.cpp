/*
 * Each call builds its SoundOptions anew and returns it by value, so a caller can change its copy
 * without touching the next sound's. Fields that a preset leaves out keep the defaults of
 * SoundOptions.
 */
#include "vantor/audio/SoundPlayPresets.h"

namespace Vantor::inline Common {

SoundOptions SoundPlayPresets::Music() {
    return {
        .track = SoundTrack::Music,
        .loop = true,
        .persistent = true,
        .priority = 64,
        .minDistance = 0,
        .maxDistance = 0,
    };
}

SoundOptions SoundPlayPresets::UI() {
    return {
        .track = SoundTrack::UI,
        .bypassEffects = true,
        .bypassReverbZones = true,
        .priority = 192,
        .minDistance = 0,
        .maxDistance = 0,
    };
}

SoundOptions SoundPlayPresets::Sfx() {
    return {
        .track = SoundTrack::Sfx,
        .spatialBlend = 1,
        .priority = 128,
        .dopplerLevel = 1,
        .minDistance = 5,
        .maxDistance = 50,
        .rollOffCurve = {{0, 1}, {0.5F, 0.3F}, {1, 0}},
    };
}

}  // namespace Vantor::inline Common
