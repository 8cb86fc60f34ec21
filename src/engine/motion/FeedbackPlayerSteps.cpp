// The steps that a feedback sequence is written in.

#include "engine/audio/SoundManager.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Appearance.h"
#include "engine/motion/Displacement.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/motion/ParticleSystem.h"

namespace {

/// Radians a second along each axis; unrelated, so that a shake shows no pattern.
constexpr Vec3 kShakeRates{83, 101, 71};

/// A lasting step that eases one property. Undoing it brings back `rest`, or else what it found the first time.
template <class T, class Get, class Set>
FeedbackStep Blend(SceneObject& object, Get get, Set set, std::optional<T> from, T to, float seconds, Ease ease,
                   std::optional<T> rest = {}) {
    struct Memory {
        T start;
        std::optional<T> rest;
    };
    // Shared, because the three functions are copied into the step and must see the same values.
    const auto memory = std::make_shared<Memory>(Memory{to, rest});
    const auto begin = [=](SceneObject& target) {
        // Read when the step begins, not when the sequence is built, and again on each replay or
        // pass of a loop.
        memory->start = from.value_or(get(target));
        // Filled by the first beginning and then kept: a fade that found 0.8 goes back to 0.8
        // however often it has played since.
        if (!memory->rest) memory->rest = get(target);
    };
    // Lands on `to` itself, free of rounding. Unclamped, so that an ease can overshoot: from 0.6
    // to 1, a share of 1.1 gives 1.04.
    const auto show = [=](SceneObject& target, float progress) {
        set(target, progress == 1 ? to : LerpUnclamped(memory->start, to, Eased(ease, progress)));
    };
    // `rest` is set by now, since a cue is undone only after it has run, and running it calls
    // `begin` first.
    return {object, seconds, begin, show, [=](SceneObject& target) { set(target, *memory->rest); }};
}

/// Rises from 0 to 1 and falls to exactly 0 again.
float Arch(float progress) {
    // Peaks at 1 for a progress of 0.5: 4 * 0.5 * 0.5.
    return 4 * progress * (1 - progress);
}

}  // namespace

FeedbackPlayer& FeedbackPlayer::Displace(SceneObject& object, Vec3 Pose::*channel, From<Vec3> from, Vec3 to,
                                         float seconds, Ease ease) {
    // The component is fetched, or added, while the sequence is being built. The functions keep a
    // plain pointer to it, and the player calls them only while the target exists.
    Displacement* held = &Displacement::Of(object);
    // Looks at the lasting layer alone, so a step that starts from here ignores a clip or punch
    // under way.
    const auto get = [=](SceneObject&) { return held->At(Displacement::Lasting).*channel; };
    const auto set = [=](SceneObject&, Vec3 value) { held->Set(Displacement::Lasting, channel, value); };
    // Passes the default pose's value as the rest, so undoing takes the channel back to no
    // displacement, whatever an earlier step had left in it.
    return Add(Blend<Vec3>(object, get, set, from, to, seconds, ease, Pose().*channel));
}

// `at` gives the change from the default pose, so 0 means no effect for every channel.
// Disturbances of the same channel on one object share the passing layer, where the latest write
// stands.
FeedbackPlayer& FeedbackPlayer::Disturb(SceneObject& object, Vec3 Pose::*channel, float seconds,
                                        std::function<Vec3(float)> at) {
    Displacement* held = &Displacement::Of(object);
    const auto show = [=](SceneObject&, float progress) {
        // Does not ask `at` for the end, so a wave that only nearly returns to 0 there still ends
        // exactly at rest.
        held->Set(Displacement::Passing, channel, Pose().*channel + (progress < 1 ? at(progress) : Vec3(0)));
    };
    // Undoing shows progress 1, which clears the channel when the step is cut short.
    return Add({object, seconds, {}, show, [=](SceneObject& target) { show(target, 1); }, true});
}

FeedbackPlayer& FeedbackPlayer::Scale(SceneObject& object, From<float> from, float to, float seconds, Ease ease) {
    // An absent `from` has to stay absent, so that `Blend` reads the start when the step begins.
    return Stretch(object, from ? From<Vec3>(Vec3(*from)) : kFromHere, Vec3(to), seconds, ease);
}

FeedbackPlayer& FeedbackPlayer::Stretch(SceneObject& object, From<Vec3> from, Vec3 to, float seconds, Ease ease) {
    return Displace(object, &Pose::scale, from, to, seconds, ease);
}

FeedbackPlayer& FeedbackPlayer::Move(SceneObject& object, From<Vec3> from, Vec3 to, float seconds, Ease ease) {
    return Displace(object, &Pose::offset, from, to, seconds, ease);
}

FeedbackPlayer& FeedbackPlayer::Turn(SceneObject& object, From<Vec3> from, Vec3 to, float seconds, Ease ease) {
    return Displace(object, &Pose::turn, from, to, seconds, ease);
}

FeedbackPlayer& FeedbackPlayer::Fade(SceneObject& object, From<float> from, float to, float seconds, Ease ease) {
    // No rest is given, so undoing brings back the opacity found at the first play.
    return Add(Blend(object, Appearance::Opacity, Appearance::SetOpacity, from, to, seconds, ease));
}

FeedbackPlayer& FeedbackPlayer::Tint(SceneObject& object, From<Color> from, Color to, float seconds, Ease ease) {
    return Add(Blend(object, Appearance::Tint, Appearance::SetTint, from, to, seconds, ease));
}

FeedbackPlayer& FeedbackPlayer::Activate(SceneObject& object, bool active) {
    // Undoing sets the opposite of `active`, not the state the object had before.
    return Add({.target = object,
                .begin = [active](SceneObject& target) { target.SetActive(active); },
                .undo = [active](SceneObject& target) { target.SetActive(!active); }});
}

FeedbackPlayer& FeedbackPlayer::Punch(SceneObject& object, float amount, float seconds) {
    return Disturb(object, &Pose::scale, seconds, [=](float t) { return Vec3(amount * PunchWave(t)); });
}

FeedbackPlayer& FeedbackPlayer::Squash(SceneObject& object, float amount, float seconds) {
    // The changes add up to 0, which keeps the volume nearly constant: for 0.2, the height changes
    // by -0.2 and each width by 0.1.
    const Vec3 change{amount / 2, -amount, amount / 2};
    return Disturb(object, &Pose::scale, seconds, [=](float t) { return change * PunchWave(t); });
}

FeedbackPlayer& FeedbackPlayer::Pulse(SceneObject& object, float amount, float seconds) {
    // Squaring the arch makes it level at both ends, so that a looped breath has no kink where it
    // repeats.
    return Disturb(object, &Pose::scale, seconds, [=](float t) { return Vec3(amount * Arch(t) * Arch(t)); });
}

FeedbackPlayer& FeedbackPlayer::Hop(SceneObject& object, Vec3 offset, float seconds) {
    // A parabola in time, at its full `offset` halfway through.
    return Disturb(object, &Pose::offset, seconds, [=](float t) { return offset * Arch(t); });
}

FeedbackPlayer& FeedbackPlayer::Shake(SceneObject& object, Vec3 reach, float seconds) {
    return Disturb(object, &Pose::offset, seconds,
                   [=](float t) { return reach * glm::sin(kShakeRates * (t * seconds)) * (1 - t); });
}

FeedbackPlayer& FeedbackPlayer::Wobble(SceneObject& object, Vec3 degrees, float seconds) {
    // One full sine: out to `degrees` at a quarter of the time, to the opposite at three quarters.
    return Disturb(object, &Pose::turn, seconds, [=](float t) { return degrees * std::sin(2 * kPi * t); });
}

FeedbackPlayer& FeedbackPlayer::Flash(SceneObject& object, Color color, float seconds) {
    const auto show = [color](SceneObject& target, float progress) {
        // Writes to the models directly. At progress 1 the alpha is 0, which is also what undoing
        // sets.
        Appearance::SetFlash(target, color.WithAlpha(color.a * (1 - progress)));
    };
    return Add({object, seconds, {}, show, [=](SceneObject& target) { show(target, 1); }, true});
}

FeedbackPlayer& FeedbackPlayer::ShowMeanwhile(SceneObject& object) {
    Activate(object);
    // `Activate` has just added its cue at the back. Marking that step as passing makes `Stop` and
    // completion deactivate the object, not just `Reset`.
    cues_.back().step.passing = true;
    return *this;
}

FeedbackPlayer& FeedbackPlayer::Particles(ParticleSystem& particles) {
    const auto stop = [this, &particles](SceneObject&) {
        // Tells completion from a cut: `Complete` runs once the clock has reached `length_`, and
        // then the particles go on by their own style. An earlier stop, or one of a loop, ends the
        // emission.
        const bool completed = !loops_ && time_ >= length_;
        if (!completed) particles.Stop();
    };
    return Add({particles.Object(), 0, [&particles](SceneObject&) { particles.Play(); }, {}, stop, true});
}

FeedbackPlayer& FeedbackPlayer::Sound(std::string name, float volume) {
    // The service is looked up when the step plays, not when it is added.
    return Call([name = std::move(name), volume] { Service<SoundManager>().PlayEffect(name, volume); });
}

FeedbackPlayer& FeedbackPlayer::Animate(Animator& animator, std::string clipName) {
    // Has no `undo`, so `Reset` leaves the animator in the clip.
    return Add({.target = animator.Object(),
                .begin = [&animator, clip = std::move(clipName)](SceneObject&) { animator.Play(clip); }});
}

FeedbackPlayer& FeedbackPlayer::Call(std::function<void()> action) {
    // Targets the player's own object because a step without a target is skipped.
    return Add({.target = Object(), .begin = [action = std::move(action)](SceneObject&) { action(); }});
}
