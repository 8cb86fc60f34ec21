/*
 * Runs coroutines from a list in the order they were started. Starting one also resumes it at
 * once; later passes take those whose kind of wait matches, and ended ones stay listed until a
 * sweep.
 */
#include "engine/scene/Scheduler.h"

RoutineHandle Scheduler::Start(Routine routine, Component* owner) {
    RunningRoutine& running = *routines_.emplace_back(std::make_unique<RunningRoutine>(std::move(routine), owner));
    running.Resume();
    return RoutineHandle(running);
}

void Scheduler::StopAllOf(const Component& owner) {
    for (const auto& routine : routines_) {
        if (routine->IsOwnedBy(owner)) routine->Stop();
    }
}

void Scheduler::Resume(bool endOfFrame) {
    // NOLINTNEXTLINE(modernize-loop-convert): a routine may start another, which moves the others.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        // The count was taken before the loop, so a routine started in this pass, already resumed
        // once by `Start`, is left for a later pass.
        RunningRoutine& routine = *routines_[i];
        if (routine.IsAlive() && routine.WaitsForEndOfFrame() == endOfFrame) routine.ResumeIfDue();
    }
}

void Scheduler::Sweep() {
    std::erase_if(routines_, [](const auto& routine) { return !routine->IsAlive(); });
}
