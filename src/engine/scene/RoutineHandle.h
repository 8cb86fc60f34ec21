#pragma once

#include "engine/core/Ref.h"

class RunningRoutine;

/// Names a started routine or task. Safe to keep and to use after it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : routine_(routine) {}

    bool IsRunning() const { return static_cast<bool>(routine_); }
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    Ref<RunningRoutine> routine_;
};
