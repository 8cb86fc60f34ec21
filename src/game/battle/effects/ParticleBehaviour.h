#pragma once

#include "engine/scene/Component.h"

/// For an effect that wants to know when each play of it starts and ends.
class ParticleBehaviour : public Component {
public:
    virtual void OnParticleActivated() = 0;
    virtual void OnParticleDisabled() = 0;
};
