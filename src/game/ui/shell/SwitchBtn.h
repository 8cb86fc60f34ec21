#pragma once

#include "engine/core/Listener.h"

class SceneObject;

/// An on/off switch made of two objects, of which one shows at a time. A tap on either runs the listeners.
struct SwitchBtn {
    Ref<SceneObject> switchOn;
    Ref<SceneObject> switchOff;

    void AddListener(const Listener<>& action) const;
    void RemoveListener(const Listener<>& action) const;
    void SetState(bool isOn) const;
    /// Flips it, and returns whether it is now on.
    bool Toggle() const;
};
