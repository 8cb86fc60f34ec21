#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

class ParticleCase;

/// An effect that can be played by name. The root of its template carries a `ParticleSystem`.
class Particle {
public:
    /// With `specialBehaviour` the root carries a `ParticleBehaviour` too.
    Particle(std::string particleName, Template particleTemplate, bool specialBehaviour = false)
        : particleName_(std::move(particleName)),
          particleTemplate_(std::move(particleTemplate)),
          specialBehaviour_(specialBehaviour) {}

    const std::string& ParticleName() const { return particleName_; }
    const Template& ParticleTemplate() const { return particleTemplate_; }
    bool SpecialBehaviour() const { return specialBehaviour_; }
    const std::string& PoolName() const { return particleTemplate_.Name(); }

    /// Creates its pool, the first time.
    void Initialise();
    std::shared_ptr<ParticleCase> Play(float delay = 0) const;

private:
    std::string particleName_;
    Template particleTemplate_;
    bool specialBehaviour_;
    bool isInitialised_ = false;
};
