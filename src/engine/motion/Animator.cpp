/*
 * Plays clips on an object's parts: a base clip, cross-faded from the pose shown before it, and an
 * overlay on top. `Advance` runs one frame. It uses up at most one waiting trigger, winds the
 * playheads, emitting the events they pass, and shows the result; only then does it leave a
 * finished clip, so that the last pose is seen. `OnCreate` binds tracks to parts beforehand, and
 * the playheads point into the list that `clips_` holds.
 */
#include "engine/motion/Animator.h"

#include "engine/core/Log.h"
#include "engine/motion/Appearance.h"
#include "engine/motion/Displacement.h"
#include "engine/motion/MotionSystem.h"

namespace {

using Mode = AnimationClip::Mode;

constexpr float kShortestClip = 0.001F;

}  // namespace

// `at(0)` throws for an empty list, so there is a base clip from the start.
Animator::Animator(AnimationClips clips) : clips_(std::move(clips)), base_{&clips_->at(0)}, home_(base_.clip) {
    triggered_.reserve(clips_->size());
}

void Animator::SetTrigger(std::string_view trigger) {
    const AnimationClip* clip = Find(&AnimationClip::trigger, trigger);
    if (!clip) return Log::Miss(LogLevel::Warning, "{}: no clip has the trigger \"{}\"", Object().Path(), trigger);
    // A trigger set twice waits once, at the end of the queue.
    std::erase(triggered_, clip);
    triggered_.push_back(clip);
}

// Enters the clip at once and without a blend. An unknown name throws, where `SetTrigger` only
// logs it.
void Animator::Play(std::string_view clipName, float time) {
    Enter(Named(clipName), time, 0);
}

float Animator::ClipLength(std::string_view clipName) const {
    const AnimationClip* clip = Find(&AnimationClip::name, clipName);
    return clip ? clip->seconds : 0;
}

void Animator::Advance() {
    const float seconds = speed * (unscaled ? Time::RealDelta() : Time::Delta());
    // At speed 0 the triggers stay queued until the animator moves again.
    if (speed != 0) UseTrigger();
    // A blend goes forward even when the clips play backwards.
    blendLeft_ -= std::abs(seconds);
    if (overlay_.clip && Wind(overlay_, seconds)) overlay_ = {};
    const bool finished = Wind(base_, seconds);
    Show();
    if (finished && base_.clip->mode == Mode::Once) LeaveFinishedClip();
}

void Animator::OnCreate() {
    for (std::size_t i = 0; i < clips_->size(); ++i) {
        // Slot i of a part holds its track in clip i and stays null where that clip does not move
        // the part.
        for (const auto& track : (*clips_)[i].tracks) Bind(track.part).tracks[i] = &track;
    }
}

void Animator::OnEnable() {
    Service<MotionSystem<Animator>>().members.Add(*this);
}

void Animator::OnDisable() {
    Service<MotionSystem<Animator>>().members.Remove(*this);
    ResetAllTriggers();
    home_ = &clips_->front();
    base_ = {home_};
    overlay_ = {};
    blendLeft_ = 0;
}

const AnimationClip* Animator::Find(std::string AnimationClip::*field, std::string_view text) const {
    const auto found = std::ranges::find(*clips_, text, field);
    return found != clips_->end() ? &*found : nullptr;
}

const AnimationClip& Animator::Named(std::string_view clipName) const {
    const AnimationClip* clip = Find(&AnimationClip::name, clipName);
    if (!clip) throw std::invalid_argument(fmt::format("there is no clip \"{}\"", clipName));
    return *clip;
}

Animator::Part& Animator::Bind(const std::string& partName) {
    if (const auto bound = std::ranges::find(parts_, partName, &Part::name); bound != parts_.end()) return *bound;
    Ref<SceneObject> object = partName.empty() ? Ref(Object()) : Object().Find(partName);
    if (!object) object = Object().FindDescendant(partName);
    if (!object) throw std::invalid_argument(fmt::format("a clip moves \"{}\", which is not here", partName));
    Part& part = parts_.emplace_back(Part{.name = partName, .displacement = Displacement::Of(*object)});
    part.tracks.resize(clips_->size());
    return part;
}

void Animator::Enter(const AnimationClip& clip, float time, float blendSeconds) {
    if (clip.mode == Mode::Overlay) {
        overlay_ = {&clip, time};
        return;
    }
    base_ = {&clip, time};
    if (clip.mode != Mode::Once) home_ = &clip;
    if (clip.mode == Mode::Hold) overlay_ = {};
    blendSeconds_ = blendLeft_ = blendSeconds;
    // Starting from the pose last shown, even in the middle of a blend, avoids a jump. `shown`
    // leaves out the overlay, which `Show` adds separately.
    for (Part& part : parts_) part.blendFrom = part.shown;
}

void Animator::UseTrigger() {
    if (triggered_.empty()) return;
    const AnimationClip& clip = *triggered_.front();
    triggered_.erase(triggered_.begin());
    // A trigger for the loop that is already running is used up without restarting it. Played
    // backwards, a clip starts at its end.
    if (&clip != base_.clip || clip.mode != Mode::Loop) Enter(clip, speed < 0 ? 1 : 0, clip.blend);
}

bool Animator::Wind(Playhead& head, float seconds) {
    const AnimationClip& clip = *head.clip;
    const bool loops = clip.mode == Mode::Loop;
    const float from = head.time;
    // Playheads run from 0 to 1: in a clip of 0.4 seconds, 0.1 seconds move one by 0.25. The
    // minimum prevents a division by zero.
    const float to = from + seconds / std::max(clip.seconds, kShortestClip);
    const float reached = head.time = loops ? Repeat(to, 1) : Clamp01(to);
    EmitEvents(clip, from, loops ? to : reached);
    // A listener may have called `Play`, for one; the clip it entered must not be taken for
    // finished.
    const bool sentElsewhere = head.clip != &clip || head.time != reached;  // By one of those events.
    return !loops && !sentElsewhere && (seconds > 0 ? reached == 1 : seconds < 0 && reached == 0);
}

void Animator::EmitEvents(const AnimationClip& clip, float from, float to) {
    for (const auto& event : clip.events) {
        // A loop passes its unwrapped end, so events beyond the seam count: from 0.9 to 1.2, one
        // at 0.1 is passed, as floor(0.8) is 0 and floor(1.1) is 1.
        const bool passed = std::floor(from - event.time) != std::floor(to - event.time);
        if (passed) EmitGuarded(&Object(), onEvent, event.name);
    }
}

void Animator::LeaveFinishedClip() {
    const AnimationClip& next = base_.clip->next.empty() ? *home_ : Named(base_.clip->next);
    // A clip that would follow itself stays on its last pose.
    if (&next == base_.clip) return;
    // Going home to a clip that does not loop enters it at its end, so that it is not played
    // again.
    const bool resumesHold = base_.clip->next.empty() && next.mode != Mode::Loop;
    Enter(next, resumesHold ? 1 : 0, next.blend);
}

void Animator::Show() {
    // With 0.09 of 0.12 seconds left, 0.25 is eased. The test also keeps a blend of 0 seconds from
    // dividing by zero.
    const float blend = blendLeft_ > 0 ? Eased(Ease::InOutSine, 1 - blendLeft_ / blendSeconds_) : 1;
    for (Part& part : parts_) {
        part.shown = Sample(part, base_);
        if (blend < 1) part.shown = part.blendFrom.Towards(part.shown, blend);
        const Pose pose = overlay_.clip ? part.shown.With(Sample(part, overlay_)) : part.shown;
        if (part.given == pose || !part.displacement) continue;
        part.displacement->Set(Displacement::Animated, pose);
        part.given = pose;
    }
}

Pose Animator::Sample(const Part& part, const Playhead& head) const {
    // The index comes from the address, so `head.clip` must point into this very list, not to a
    // copy.
    const AnimationClip::Track* track = part.tracks[head.clip - clips_->data()];
    if (!track) return {};
    // `Show` samples the overlay after the base, so where both key opacity the overlay's value
    // stays.
    if (!track->opacity.Empty() && part.displacement)
        Appearance::SetOpacity(part.displacement->Object(), track->opacity.At(head.time));
    return track->At(head.time);
}
