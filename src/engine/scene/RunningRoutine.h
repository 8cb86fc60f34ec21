#pragma once

#include "engine/core/Recycled.h"
#include "engine/scene/Component.h"

/// A started coroutine and what it waits for. It is alive until it ends or is stopped.
class RunningRoutine : public Referable, public RecycledMemory {
public:
    /// `owner` may be null.
    RunningRoutine(Routine routine, Component* owner);

    bool IsOwnedBy(const Component& component) const { return owner_.Get() == &component; }
    bool WaitsForEndOfFrame() const { return wait_.kind == Wait::Kind::EndOfFrame; }

    /// Runs to the next wait.
    void Resume();
    void ResumeIfDue();
    void Stop() { Expire(); }

private:
    bool IsDue() const;
    /// True when `frame` ran to its end.
    bool Advance(Routine::Handle frame);
    void BeginWait(const Wait& wait);
    const SceneObject* Culprit() const;

    Routine routine_;
    Ref<Component> owner_;
    Wait wait_;
    double deadline_ = 0;
    int waitFrame_ = 0;
};
