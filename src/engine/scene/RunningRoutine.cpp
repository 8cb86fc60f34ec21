/*
 * Steps a started coroutine from wait to wait. Resume goes through Advance, which descends to the
 * innermost nested routine and stores the wait reached there; ResumeIfDue tests that wait later.
 * Reaching the end, or a condition that throws, expires the routine, so its handles see it as
 * over.
 */
#include "engine/scene/RunningRoutine.h"

#include "engine/scene/Guard.h"

namespace {

/// Sixty float frames of 1/60 s must add up to one second, not to a hair less.
constexpr double kTimeSlack = 1e-5;

}  // namespace

void RoutineHandle::Stop() const {
    if (routine_) routine_->Stop();
}

RunningRoutine::RunningRoutine(Routine routine, Component* owner) : routine_(std::move(routine)), owner_(owner) {}

void RunningRoutine::Resume() {
    if (!Advance(routine_.handle_)) return;
    Stop();
    // Thrown again only to reach Guard's logging. Stop comes first, so the routine has ended even
    // when a FatalError passes through.
    if (const auto exception = routine_.handle_.promise().exception) {
        Guard(Culprit(), [&] { std::rethrow_exception(exception); });
    }
}

void RunningRoutine::ResumeIfDue() {
    bool due = false;
    if (!Guard(Culprit(), [&] { due = IsDue(); })) Stop();
    if (due) Resume();
}

bool RunningRoutine::IsDue() const {
    if (WaitsForEndOfFrame()) return true;
    if (Time::Frame() == waitFrame_) return false;
    switch (wait_.kind) {
        case Wait::Kind::GameTime: return Time::PreciseNow() >= deadline_;
        case Wait::Kind::RealTime: return Time::PreciseRealNow() >= deadline_;
        case Wait::Kind::Condition: return wait_.test(wait_.condition);
        default: return true;
    }
}

bool RunningRoutine::Advance(Routine::Handle frame) {
    auto& promise = frame.promise();
    do {
        if (promise.nested && !Advance(promise.nested)) return false;
        if (!IsAlive()) return false;
        // Cleared before resuming, since the frame sets it anew when it awaits another routine.
        // The loop then starts that one without waiting a frame.
        promise.nested = {};
        frame.resume();
        if (frame.done()) return true;
    } while (promise.nested);
    BeginWait(promise.wait);
    return false;
}

void RunningRoutine::BeginWait(const Wait& wait) {
    const double now = wait.kind == Wait::Kind::RealTime ? Time::PreciseRealNow() : Time::PreciseNow();
    wait_ = wait;
    deadline_ = now + wait.seconds - kTimeSlack;
    waitFrame_ = Time::Frame();
}

const SceneObject* RunningRoutine::Culprit() const {
    return owner_ ? &owner_->Object() : nullptr;
}
