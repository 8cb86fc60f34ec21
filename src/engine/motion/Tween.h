#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/motion/Ease.h"

class RunningTween;
class SceneObject;

/// A handle to a change that is spread over time:
///
///     Tween::Move(finger, end, 1).Unscaled().OnComplete([this] { ShowHint(); });
///
/// A tween lives through its owner's deactivation and is dropped, silently, when its owner is destroyed. The handle is
/// safe to keep and to copy: once the tween has ended, and on an empty handle, every call does nothing.
class Tween {
public:
    using Action = std::function<void()>;

    Tween() = default;

    static Tween Value(const Referable& owner, float from, float to, float seconds, std::function<void(float)> set);
    static Tween Delay(const Referable& owner, float seconds, Action action);

    // These belong to the object, and set out from wherever it is when they begin to play.
    static Tween Move(SceneObject& object, Vec3 position, float seconds);
    static Tween Scale(SceneObject& object, Vec3 localScale, float seconds);
    // These leave the other two axes to whoever else drives them.
    static Tween MoveY(SceneObject& object, float y, float seconds);
    static Tween ScaleY(SceneObject& object, float y, float seconds);
    /// Swells by `amount` of its size and springs back.
    static Tween Punch(SceneObject& object, float amount, float seconds);

    static void KillAll(const Referable& owner);

    /// `OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Counts real time.
    Tween Unscaled() const;
    /// Runs when it arrives, by which time it is no longer active.
    Tween OnComplete(Action action) const;
    /// Runs when it is killed, and after `OnComplete`.
    Tween OnEnd(Action action) const;

    Tween Pause() const;
    Tween Play() const;
    /// Stops it where it is.
    void Kill() const;

    /// True until it completes or is killed; also while paused.
    bool IsActive() const;
    bool operator==(const Tween&) const = default;

private:
    explicit Tween(Ref<RunningTween> running) : running_(running) {}

    static Tween Start(const Referable& owner, float seconds, std::function<void(float)> apply);
    template <class Get, class Set, class T>
    static Tween Towards(SceneObject& object, Get get, Set set, T to, float seconds);
    template <class Change>
    Tween With(Change change) const;

    Ref<RunningTween> running_;
};
