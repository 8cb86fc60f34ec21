#pragma once

class Collider;

/// For a component that wants to know what enters the triggers on its object and below it.
class TriggerHandler {
public:
    /// Called in the physics step, once for each collider that was not touching the trigger before.
    virtual void OnTriggerEntered(Collider& other) = 0;

protected:
    ~TriggerHandler() = default;
};
