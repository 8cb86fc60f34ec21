#pragma once

#include <bitset>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/scene/Routine.h"
#include "engine/scene/RoutineHandle.h"
#include "engine/scene/SceneObject.h"

/// A piece of behaviour on a scene object. Add one with `SceneObject::Add` and override the hooks that it needs.
/// `Object()` is not yet there in a constructor.
class Component : public Referable {
public:
    SceneObject& Object() const { return *object_; }
    /// The first `T` on the same object, or an empty reference.
    template <class T>
    Ref<T> Get() const {
        return object_->Get<T>();
    }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return running_; }
    /// Whether `OnStart` has run.
    bool HasStarted() const { return started_; }

    /// Takes this component off its object at the end of the frame.
    void Destroy();

    /// Runs to its first wait now. It dies for good when the object is deactivated, and cannot start while it is.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Like a routine, but it lives through deactivation and is dropped only when this component is destroyed.
    RoutineHandle StartTask(Task task);
    /// A task that calls `action` after `delay` seconds of game time, and then every `interval`.
    RoutineHandle InvokeRepeating(std::function<void()> action, float delay, float interval);

protected:
    /// Once, when the object is first active. The whole tree is wired by then, and no `OnEnable` in it has run.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, ahead of this component's first per-frame hook.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only when `OnCreate` has run.
    virtual void OnDestroy() {}

    /// The world transform has gone stale, so expect no second call until somebody has read it. Only take a note here.
    virtual void OnMoved() {}
    /// The object got another parent, its children or their order changed, or its layer did. Only take a note here.
    virtual void OnHierarchyChanged() {}

private:
    friend class SceneObject;
    friend class World;

    enum FrameHook { kFixedUpdate, kUpdate, kLateUpdate, kFrameHookCount };

    // A hook that is not overridden says so on its first call and is not called again. They are private so that no
    // override can call down to them by mistake.
    virtual void OnFixedUpdate() { unusedHooks_.set(kFixedUpdate); }
    virtual void OnUpdate() { unusedHooks_.set(kUpdate); }
    virtual void OnLateUpdate() { unusedHooks_.set(kLateUpdate); }

    void CreateIfDue();
    /// Runs `OnEnable` or `OnDisable` when the state of this component or its object calls for one.
    void RefreshRunning();
    void StartIfDue();
    void RunFrameHook(FrameHook hook);
    void NotifyDestroyed();
    void Retire();
    void DestroyNow();
    void Call(void (Component::*hook)());

    SceneObject* object_ = nullptr;
    std::bitset<kFrameHookCount> unusedHooks_;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool hasCoroutines_ = false;
};

/// Starts a task that belongs to nobody and so runs to its end.
RoutineHandle StartTask(Task task);
