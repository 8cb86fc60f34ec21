#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/motion/Curve.h"
#include "engine/motion/Pose.h"

/// Keyed movement of named parts, relative to how they were built. Key times run from 0 to 1 over the clip's length.
///
///     AnimationClip("Nod", 0.4f).Turn("Head", {{0, {}}, {0.5f, {20, 0, 0}}, {1, {}}})
///
/// A part is the name of, or the path to, an object below the animator; "" is the animator's own. What a clip does not
/// key is at rest. The trigger that starts a clip is its name, unless `On` gives another.
struct AnimationClip {
    enum class Mode {
        Once,  ///< Then goes on to `next`, or back to the last clip that looped or held.
        Loop,
        Hold,     ///< Stays on its last key. Starting it ends an overlay.
        Overlay,  ///< Plays once on top of the running clip, as a recoil does on a walk.
    };

    struct Track {
        std::string part;
        Curve<Vec3> offset, turn, scale;
        Curve<float> opacity;

        Pose At(float time) const;
    };

    struct Event {
        float time;
        std::string name;
    };

    AnimationClip(std::string name, float seconds, Mode mode = Mode::Once);

    AnimationClip& Move(std::string_view part, Curve<Vec3> offset);
    AnimationClip& Turn(std::string_view part, Curve<Vec3> degrees);
    AnimationClip& Scale(std::string_view part, Curve<Vec3> multiple);
    /// Keys what `Appearance::SetOpacity` sets. Opacity is not blended: it stays as it is while no clip keys it.
    AnimationClip& Fade(std::string_view part, Curve<float> opacity);
    /// Makes the animator emit `eventName` as it passes `time`, which lies above 0.
    AnimationClip& Emit(float time, std::string eventName);
    AnimationClip& On(std::string triggerName);
    AnimationClip& Then(std::string clipName);
    AnimationClip& BlendIn(float blendSeconds);

    std::string name;
    std::string trigger;
    std::string next;
    float seconds;
    float blend = 0.12F;  ///< Seconds of cross-fade into this clip.
    Mode mode;
    std::vector<Track> tracks;
    std::vector<Event> events;

private:
    Track& TrackOf(std::string_view part);
};

/// The clips of an animator, which starts in the first. Any number of animators may share them.
using AnimationClips = std::shared_ptr<const std::vector<AnimationClip>>;

inline AnimationClips MakeClips(std::vector<AnimationClip> clips) {
    return std::make_shared<const std::vector<AnimationClip>>(std::move(clips));
}
