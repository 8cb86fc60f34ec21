#pragma once

#include "engine/core/Recycled.h"
#include "engine/motion/Tween.h"

/// The state behind a `Tween` handle. It expires as it ends.
class RunningTween : public Referable, public RecycledMemory {
public:
    void Advance();
    void Kill();

    Ref<const Referable> owner;
    std::function<void(float share)> apply;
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
    void Complete();
    void Call(const Tween::Action& action) const;
    const SceneObject* Culprit() const;

    double elapsed_ = 0;
};
