/*
 * Starts tweens, keeps them and moves them on in the `Tweens` phase. The factories go through
 * `Start`, which puts a running tween in the shared runner and returns a handle. `Start` itself
 * applies nothing, so settings chained onto the handle still count from the beginning; they reach
 * the tween through `With`. An ended tween stays in the list, skipped, until the runner's next
 * walk is over.
 */
#include "engine/motion/Tween.h"

#include <optional>

#include "engine/motion/Displacement.h"
#include "engine/motion/RunningTween.h"
#include "engine/scene/World.h"

namespace {

class TweenRunner {
public:
    TweenRunner() { World::Current().At(FramePhase::Tweens).Add(this, &TweenRunner::Advance); }

    RunningTween& Add() { return *tweens_.emplace_back(std::make_unique<RunningTween>()); }

    /// Tweens that start during the walk wait for the next one.
    template <class Visit>
    void ForEach(Visit visit) {
        // NOLINTNEXTLINE(modernize-loop-convert): a visit may add a tween, which moves the others.
        for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
            if (tweens_[i]->IsAlive()) visit(*tweens_[i]);
        }
    }

private:
    void Advance() {
        ForEach([](RunningTween& tween) { tween.Advance(); });
        // Erased only here, after the walk: a kill from within a visit must not shift the indices
        // it runs on.
        std::erase_if(tweens_, [](const auto& tween) { return !tween->IsAlive(); });
    }

    // Held by pointer, so that a running tween keeps its address when a callback starts another
    // and the vector grows.
    std::vector<std::unique_ptr<RunningTween>> tweens_;
};

/// A reader and a writer of the y of a vector that `get` and `set` reach.
auto ReadY(Vec3 (SceneObject::*get)() const) {
    return [get](const SceneObject& object) { return (object.*get)().y; };
}

auto WriteY(Vec3 (SceneObject::*get)() const, SceneObject& (SceneObject::*set)(Vec3)) {
    return [get, set](SceneObject& object, float y) {
        // Read afresh at each write, so x and z keep what others gave them meanwhile: y = 2 on (3,
        // 1, 5) writes (3, 2, 5).
        const Vec3 now = (object.*get)();
        (object.*set)({now.x, y, now.z});
    };
}

}  // namespace

Tween Tween::Start(const Referable& owner, float seconds, std::function<void(float)> apply) {
    RunningTween& tween = Service<TweenRunner>().Add();
    tween.owner = owner;
    tween.seconds = seconds;
    tween.apply = std::move(apply);
    return Tween(tween);
}

template <class Get, class Set, class T>
Tween Tween::Towards(SceneObject& object, Get get, Set set, T to, float seconds) {
    // `from` stays empty until the first share, so an object moved during the delay sets out from
    // where it then is. The object is also the owner, which is checked before `apply` is called,
    // so the reference is not used once it is gone.
    return Start(object, seconds, [&object, get, set, to, from = std::optional<T>()](float share) mutable {
        if (!from) from = std::invoke(get, object);
        std::invoke(set, object, Between(*from, to, share));
    });
}

template <class Change>
Tween Tween::With(Change change) const {
    if (running_) change(*running_);
    return *this;
}

Tween Tween::Value(const Referable& owner, float from, float to, float seconds, std::function<void(float)> set) {
    const Tween tween = Start(owner, seconds, std::move(set));
    return tween.With([&](RunningTween& running) {
        running.from = from;
        running.to = to;
    });
}

Tween Tween::Delay(const Referable& owner, float seconds, Action action) {
    // The empty function is needed: `apply` is called at the end too, and a `std::function`
    // without a target would throw.
    return Start(owner, seconds, [](float) {}).OnComplete(std::move(action));
}

Tween Tween::Move(SceneObject& object, Vec3 position, float seconds) {
    return Towards(object, &SceneObject::Position, &SceneObject::SetPosition, position, seconds);
}

Tween Tween::Scale(SceneObject& object, Vec3 localScale, float seconds) {
    const auto set = [](SceneObject& scaled, Vec3 scale) { scaled.SetLocalScale(scale); };
    return Towards(object, &SceneObject::LocalScale, set, localScale, seconds);
}

Tween Tween::MoveY(SceneObject& object, float y, float seconds) {
    constexpr auto kGet = &SceneObject::Position;
    return Towards(object, ReadY(kGet), WriteY(kGet, &SceneObject::SetPosition), y, seconds);
}

Tween Tween::ScaleY(SceneObject& object, float y, float seconds) {
    constexpr auto kGet = &SceneObject::LocalScale;
    return Towards(object, ReadY(kGet), WriteY(kGet, &SceneObject::SetLocalScale), y, seconds);
}

Tween Tween::Punch(SceneObject& object, float amount, float seconds) {
    Displacement& displacement = Displacement::Of(object);
    const auto swell = [&displacement, amount](float progress) {
        displacement.Set(Displacement::Passing, &Pose::scale, Vec3(1 + amount * PunchWave(progress)));
    };
    // The wave has its own shape, so progress goes in uneased. A kill midway still applies the
    // last point of the wave.
    return Start(object, seconds, swell).SetEase(Ease::Linear).With([](RunningTween& tween) { tween.settles = true; });
}

void Tween::KillAll(const Referable& owner) {
    Service<TweenRunner>().ForEach([&](RunningTween& tween) {
        // An `onEnd` called here may start a new tween for the same owner; the walk took its count
        // before, so that one lives.
        if (tween.owner.Get() == &owner) tween.Kill();
    });
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](RunningTween& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    // The delay is taken off the whole time elapsed, so setting it late turns the tween back: one
    // second in, a delay of 1 puts it at its start.
    return With([&](RunningTween& tween) { tween.delay = seconds; });
}

Tween Tween::Unscaled() const {
    return With([](RunningTween& tween) { tween.unscaled = true; });
}

Tween Tween::OnComplete(Action action) const {
    // There is one slot, so a second action replaces the first; on a handle from `Delay` it
    // replaces the delayed action.
    return With([&](RunningTween& tween) { tween.onComplete = std::move(action); });
}

Tween Tween::OnEnd(Action action) const {
    return With([&](RunningTween& tween) { tween.onEnd = std::move(action); });
}

Tween Tween::Pause() const {
    return With([](RunningTween& tween) { tween.paused = true; });
}

Tween Tween::Play() const {
    return With([](RunningTween& tween) { tween.paused = false; });
}

void Tween::Kill() const {
    With([](RunningTween& tween) { tween.Kill(); });
}

bool Tween::IsActive() const {
    return static_cast<bool>(running_);
}
