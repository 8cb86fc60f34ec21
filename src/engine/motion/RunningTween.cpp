/*
 * Moves a tween on by a frame's time. Completing and killing both expire it before its callbacks
 * run, so these find it ended. Once its owner is gone, it ends without a call.
 */
#include "engine/motion/RunningTween.h"

#include "engine/scene/Component.h"
#include "engine/scene/Guard.h"

void RunningTween::Advance() {
    if (!owner) return Expire();
    const float step = unscaled ? Time::RealDelta() : Time::Delta();
    if (paused || step == 0) return;
    elapsed_ += step;
    if (elapsed_ < delay) return;

    // A length of zero divides to infinity or NaN; the test of `seconds` below catches both.
    const double progress = (elapsed_ - delay) / seconds;
    if (seconds <= 0 || progress >= 1) return Complete();
    Show(static_cast<float>(progress));
}

void RunningTween::Kill() {
    Expire();
    if (settles && owner) Apply(1);
    Call(onEnd);
}

void RunningTween::Show(float progress) {
    const float share = Eased(ease, progress);
    if (!Guard(Culprit(), [&] { Apply(share); }) && IsAlive()) Kill();
}

void RunningTween::Complete() {
    Show(1);
    // `apply` may have killed the tween, and `Kill` has then called `onEnd` already.
    if (!IsAlive()) return;
    Expire();
    Call(onComplete);
    Call(onEnd);
}

void RunningTween::Call(const Tween::Action& action) const {
    if (action && owner) Guard(Culprit(), action);
}

const SceneObject* RunningTween::Culprit() const {
    const auto* component = dynamic_cast<const Component*>(owner.Get());
    return component ? &component->Object() : dynamic_cast<const SceneObject*>(owner.Get());
}
