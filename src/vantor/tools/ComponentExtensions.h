#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// Delays and waits that run as routines of a component, and so stop with its object: `Vantor::Delay(*this, 1, ...)`.
namespace Vantor::inline ComponentExtensions {

RoutineHandle Delay(Component& component, float time, std::function<void()> action);
RoutineHandle DelayNoTimeScale(Component& component, float time, std::function<void()> action);
RoutineHandle WaitWhile(Component& component, std::function<bool()> condition, std::function<void()> action);
RoutineHandle WaitUntil(Component& component, std::function<bool()> condition, std::function<void()> action);

}  // namespace Vantor::inline ComponentExtensions
