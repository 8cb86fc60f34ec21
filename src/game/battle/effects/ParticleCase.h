#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Particle;
class ParticleBehaviour;
class ParticleSystem;
class PoolManager;
class SceneObject;
enum class ParticleStop;

/// One play of an effect, on an object borrowed from the effect's pool. Once it has ended every call does nothing.
class ParticleCase {
public:
    ParticleCase(const Particle& particle, bool isDelayed);

    ParticleCase& SetPosition(Vec3 position);
    ParticleCase& SetScale(Vec3 scale);
    ParticleCase& SetRotation(Quat rotation);
    /// It stops emitting that many seconds of game time from now.
    ParticleCase& SetDuration(float duration);
    ParticleCase& SetTarget(SceneObject& followTarget, Vec3 localPosition);

    /// Lets go of its target and stops.
    void ForceDisable(ParticleStop stopBehaviour);
    bool IsForceDisabledRequired() const;
    /// Ends the play and gives the object back.
    void DisableCase();

    /// Empty once it has ended.
    Ref<ParticleSystem> GetParticleSystem() const { return particleSystem_; }

private:
    Ref<PoolManager> pools_;
    Ref<SceneObject> home_;  ///< The parent that the pool gave the object.
    Ref<ParticleSystem> particleSystem_;
    Ref<ParticleBehaviour> particleBehaviour_;
    std::optional<double> disableTime_;
    bool forceDisable_ = false;
};
