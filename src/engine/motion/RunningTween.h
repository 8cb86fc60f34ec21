#pragma once

#include "engine/core/Recycled.h"
#include "engine/motion/Tween.h"

/// Where a tween stands `share` of the way from one value to another; at the end, exactly on the second.
template <class T>
T Between(T from, T to, float share) {
    return share == 1 ? to : LerpUnclamped(from, to, share);
}

/// The state behind a `Tween` handle. It expires as it ends.
class RunningTween : public Referable, public RecycledMemory {
public:
    void Advance();
    void Kill();

    Ref<const Referable> owner;
    /// Is given the eased share of the way, put between `from` and `to`. Tweens of a value set those two, so that its
    /// setter is all that `apply` holds and it fits in the function without an allocation of its own.
    std::function<void(float value)> apply;
    float from = 0;
    float to = 1;
    Tween::Action onComplete;
    Tween::Action onEnd;
    float seconds = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool paused = false;
    bool settles = false;  ///< Shows its end even when it is killed.

private:
    void Show(float progress);
    void Apply(float share) { apply(Between(from, to, share)); }
    void Complete();
    void Call(const Tween::Action& action) const;
    const SceneObject* Culprit() const;

    double elapsed_ = 0;
};
