#pragma once

#include "engine/scene/Component.h"

/// Bobs and spins its object in world space.
class CrystalAnimation : public Component {
public:
    float floatHeight = 0.5F;  ///< From the lowest point to the highest.
    float floatSpeed = 1;      ///< Radians a second.
    float rotateSpeed = 30;    ///< Degrees a second.
    Vec3 rotateAxis = kUp;

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec3 _initialPosition;
};
