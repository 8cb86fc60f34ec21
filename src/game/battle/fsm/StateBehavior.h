#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

/// One state of a machine.
class IStateBehavior {
public:
    virtual ~IStateBehavior() = default;

    virtual void OnUpdate() = 0;
    virtual void OnEnd() = 0;
    virtual void OnStart() = 0;
    virtual void SubscribeOnFinish(Listener<> callback) = 0;
    virtual void UnsubscribeFromFinish(const Listener<>& callback) = 0;
};

/// The base of the states that act on a `T`. Override the steps that matter.
template <class T>
class StateBehavior : public IStateBehavior {
public:
    explicit StateBehavior(T& role) : role_(role) {}

    void SubscribeOnFinish(Listener<> callback) override { OnFinished.Add(std::move(callback)); }
    void UnsubscribeFromFinish(const Listener<>& callback) override { OnFinished.Remove(callback); }
    void OnStart() override {}
    void OnEnd() override {}
    void OnUpdate() override {}

protected:
    T& Role() const { return *role_; }
    Vec3 Position() const { return role_->Object().Position(); }
    /// Has the machine try its `OnFinish` transitions.
    void InvokeOnFinished() { OnFinished.Emit(); }

private:
    Ref<T> role_;
    Signal<> OnFinished;
};
