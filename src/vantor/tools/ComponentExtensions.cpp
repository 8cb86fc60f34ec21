/*
 * Wraps an action in a coroutine that waits for a time or a condition, and starts it on the given
 * component. The action runs once, after the wait ends.
 */
#include "vantor/tools/ComponentExtensions.h"

namespace Vantor::inline ComponentExtensions {

namespace {

// The parameters are taken by value so that they live in the coroutine's frame; references could
// dangle once the caller has returned.
Routine RunAfter(WaitAwaiter wait, std::function<void()> action) {
    co_await wait;
    action();
}

Routine RunWhen(std::function<bool()> condition, bool expected, std::function<void()> action) {
    // Capturing by reference is sound here, because both variables stay in this frame while it is
    // suspended.
    co_await Until([&] { return condition() == expected; });
    action();
}

}  // namespace

RoutineHandle Delay(Component& component, float time, std::function<void()> action) {
    return component.StartRoutine(RunAfter(Seconds(time), std::move(action)));
}

RoutineHandle DelayNoTimeScale(Component& component, float time, std::function<void()> action) {
    return component.StartRoutine(RunAfter(RealSeconds(time), std::move(action)));
}

RoutineHandle WaitWhile(Component& component, std::function<bool()> condition, std::function<void()> action) {
    // Waits for the condition to become false, where `WaitUntil` waits for true.
    return component.StartRoutine(RunWhen(std::move(condition), false, std::move(action)));
}

RoutineHandle WaitUntil(Component& component, std::function<bool()> condition, std::function<void()> action) {
    return component.StartRoutine(RunWhen(std::move(condition), true, std::move(action)));
}

}  // namespace Vantor::inline ComponentExtensions
