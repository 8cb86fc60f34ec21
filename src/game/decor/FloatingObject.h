#pragma once

#include "engine/scene/Component.h"

/// Bobs its object about the local position that it starts at.
class FloatingObject : public Component {
public:
    float amplitude = 0.5F;  ///< World units up and down.
    float speed = 2;         ///< Radians a second.
    float phaseOffset = 0;   ///< Radians.

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec3 _startLocalPos;
    float _elapsedTime = 0;
};
