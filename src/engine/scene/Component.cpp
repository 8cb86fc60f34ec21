/*
 * Drives a component from creation through enabling and disabling to removal. Until CreateIfDue
 * has set created_, RefreshRunning leaves the component idle; after that it compares the wanted
 * state with running_ and acts only on a difference. The hooks called here go through Call, so an
 * ordinary exception is logged and the state change stands. Routines need an active object, tasks
 * only a living component.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace {

Task CallRepeatedly(std::function<void()> action, float delay, float interval, const SceneObject* culprit) {
    // Counted from the first call, so that the calls do not drift later by a part of a frame each.
    for (double due = Time::PreciseNow() + delay;; due = std::max(due + interval, Time::PreciseNow())) {
        // With delay 1 and interval 0.5 from 10 s, a call made late at 11.02 is followed by one
        // due at 11.5. After a long frame, due moves up to now, so missed calls are not made up in
        // a burst.
        co_await Seconds(static_cast<float>(due - Time::PreciseNow()));
        Guard(culprit, action);
    }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshRunning();
}

void Component::Destroy() {
    World::Current().doomedComponents_.emplace_back(*this);
}

// OnDisable and OnDestroy must run before Retire expires the component. The erase frees it, so no
// member may be touched afterwards.
void Component::DestroyNow() {
    SetEnabled(false);
    NotifyDestroyed();
    StopAllRoutines();
    Retire();
    std::erase_if(object_->components_, [this](const auto& component) { return component.get() == this; });
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsAlive() || !object_->IsActiveInHierarchy()) {
        Log::Warning("{}: {} cannot start a routine on an inactive object", object_->Path(), TypeName(typeid(*this)));
        return {};
    }
    hasCoroutines_ = true;
    return World::Current().routines_->Start(std::move(routine), this);
}

void Component::StopAllRoutines() {
    if (hasCoroutines_) World::Current().routines_->StopAllOf(*this);
}

RoutineHandle Component::StartTask(Task task) {
    if (!IsAlive()) return {};
    hasCoroutines_ = true;
    return World::Current().tasks_->Start(std::move(task), this);
}

RoutineHandle StartTask(Task task) {
    return World::Current().StartTask(std::move(task));
}

RoutineHandle Component::InvokeRepeating(std::function<void()> action, float delay, float interval) {
    return StartTask(CallRepeatedly(std::move(action), delay, interval, object_));
}

void Component::CreateIfDue() {
    if (created_ || !IsAlive() || !object_->IsActiveInHierarchy()) return;
    created_ = true;
    Call(&Component::OnCreate);
}

void Component::RefreshRunning() {
    const bool shouldRun = created_ && enabled_ && object_->IsActiveInHierarchy();
    if (shouldRun == running_) return;
    // Set ahead of the hook, so an OnEnable that calls SetEnabled(false) gets its OnDisable at
    // once, nested inside it.
    running_ = shouldRun;
    if (running_) {
        World::Current().Enlist(*this);
        Call(&Component::OnEnable);
    } else {
        World::Current().Delist(*this);
        Call(&Component::OnDisable);
    }
}

void Component::StartIfDue() {
    if (started_ || !running_) return;
    started_ = true;
    World::Current().Enlist(*this);
    Call(&Component::OnStart);
}

void Component::RunFrameHook(FrameHook hook) {
    // Must keep the order of FrameHook, whose values are the indices.
    constexpr std::array kHooks{&Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnLateUpdate};
    Call(kHooks[hook]);
}

void Component::NotifyDestroyed() {
    if (std::exchange(created_, false)) Call(&Component::OnDestroy);
}

void Component::Retire() {
    if (hasCoroutines_) World::Current().tasks_->StopAllOf(*this);
    Expire();
}

void Component::Call(void (Component::*hook)()) {
    Guard(object_, [&] { (this->*hook)(); });
}
