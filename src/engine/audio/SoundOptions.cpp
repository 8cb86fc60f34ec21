/*
 * Turns a distance into a share of the volume.
 */
#include "engine/audio/SoundOptions.h"

float SoundOptions::RollOff(float distance) const {
    if (distance <= minDistance) return 1;
    if (rollOffCurve.empty()) return minDistance / Clamp(distance, minDistance, maxDistance);

    const float share = InverseLerp(0, maxDistance, distance);
    Vec2 before = rollOffCurve.front();
    // Keys must ascend in x; past the last key its volume holds.
    for (const Vec2& key : rollOffCurve) {
        if (share < key.x) return Lerp(before.y, key.y, InverseLerp(before.x, key.x, share));
        before = key;
    }
    return before.y;
}
