#pragma once

#include <memory>
#include <vector>

#include "engine/scene/RunningRoutine.h"

/// Keeps started coroutines and resumes them in the order they began. The world has one for routines and one for tasks.
class Scheduler {
public:
    RoutineHandle Start(Routine routine, Component* owner);
    void StopAllOf(const Component& owner);

    void ResumeDue() { Resume(false); }
    void ResumeEndOfFrame() { Resume(true); }
    /// Frees those that have ended. None of them may be on the call stack.
    void Sweep();

private:
    void Resume(bool endOfFrame);

    std::vector<std::unique_ptr<RunningRoutine>> routines_;
};
