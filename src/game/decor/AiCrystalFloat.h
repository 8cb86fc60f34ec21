#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Spin.h"

/// Bobs and spins its object, out of step with others of its kind.
class AiCrystalFloat : public Component {
public:
    float rotationSpeed = 45;  ///< Degrees a second.
    Vec3 rotationAxis = kUp;
    Space rotationSpace = Space::Self;
    float floatAmplitude = 0.2F;  ///< World units up and down.
    float floatFrequency = 1;     ///< Radians a second.
    Space floatSpace = Space::Self;
    bool randomizePhase = true;  ///< By the object's identity and first position, in place of `phaseOffset`.
    float phaseOffset = 0;       ///< Radians.
    bool useUnscaledTime = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    float StablePhase() const;

    Vec3 _startPos;
    float _timeOffset = 0;
};
