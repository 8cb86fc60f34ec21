#pragma once

#include <exception>

#include "engine/core/Errors.h"
#include "engine/core/Signal.h"

class SceneObject;

/// Logs an exception as an error, with the path of the object whose code threw it, if there is one.
void ReportException(const SceneObject* culprit, const std::exception& exception);

/// How the engine calls game code: an exception ends only this call, and is logged. False when there was one.
template <class Call>
bool Guard(const SceneObject* culprit, Call&& call) {
    try {
        call();
        return true;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& exception) {
        ReportException(culprit, exception);
        return false;
    }
}

/// Emits a signal with a guard around each listener.
template <class... Args>
void EmitGuarded(const SceneObject* culprit, Signal<Args...>& signal, std::type_identity_t<Args>... args) {
    signal.ForEach([&](const auto& listener) { Guard(culprit, [&] { listener(args...); }); });
}
