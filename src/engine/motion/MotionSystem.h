#pragma once

#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

/// Calls `Advance` on its members once a frame, in the phase `T::kPhase`. It is a `Service`.
template <class T>
class MotionSystem {
public:
    MotionSystem() { World::Current().At(T::kPhase).Add(this, &MotionSystem::Advance); }

    RefList<T> members;

private:
    void Advance() {
        members.ForEach([](T& member) { Guard(&member.Object(), [&] { member.Advance(); }); });
    }
};
