/*
 * Builds clips by chained calls, each returning the clip itself, and samples a track's pose. Calls
 * for the same part share one track, and keying a property again replaces its earlier curve.
 */
#include "engine/motion/AnimationClip.h"

// A property without keys keeps the value of a new `Pose`. Opacity is not part of the pose.
Pose AnimationClip::Track::At(float time) const {
    Pose pose;
    if (!offset.Empty()) pose.offset = offset.At(time);
    if (!turn.Empty()) pose.turn = turn.At(time);
    if (!scale.Empty()) pose.scale = scale.At(time);
    return pose;
}

// `trigger` copies `this->name` because the parameter has been moved from by then; `name` must
// stay declared before `trigger`.
AnimationClip::AnimationClip(std::string name, float seconds, Mode mode)
    : name(std::move(name)), trigger(this->name), seconds(seconds), mode(mode) {}

AnimationClip& AnimationClip::Move(std::string_view part, Curve<Vec3> offset) {
    TrackOf(part).offset = std::move(offset);
    return *this;
}

AnimationClip& AnimationClip::Turn(std::string_view part, Curve<Vec3> degrees) {
    TrackOf(part).turn = std::move(degrees);
    return *this;
}

AnimationClip& AnimationClip::Scale(std::string_view part, Curve<Vec3> multiple) {
    TrackOf(part).scale = std::move(multiple);
    return *this;
}

AnimationClip& AnimationClip::Fade(std::string_view part, Curve<float> opacity) {
    TrackOf(part).opacity = std::move(opacity);
    return *this;
}

AnimationClip& AnimationClip::Emit(float time, std::string eventName) {
    events.push_back({time, std::move(eventName)});
    return *this;
}

AnimationClip& AnimationClip::On(std::string triggerName) {
    trigger = std::move(triggerName);
    return *this;
}

AnimationClip& AnimationClip::Then(std::string clipName) {
    next = std::move(clipName);
    return *this;
}

AnimationClip& AnimationClip::BlendIn(float blendSeconds) {
    blend = blendSeconds;
    return *this;
}

// The reference holds only until another track is added, which may move them all.
AnimationClip::Track& AnimationClip::TrackOf(std::string_view part) {
    const auto found = std::ranges::find(tracks, part, &Track::part);
    return found != tracks.end() ? *found : tracks.emplace_back(Track{.part = std::string(part)});
}
