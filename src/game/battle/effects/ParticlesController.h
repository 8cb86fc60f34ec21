#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "game/battle/effects/Particle.h"
#include "game/battle/effects/ParticleCase.h"
#include "vantor/common/SingletonComponent.h"

/// Plays registered effects by name, and hands each finished one back to its pool.
class ParticlesController : public Vantor::SingletonComponent<ParticlesController> {
public:
    using Play = std::shared_ptr<ParticleCase>;
    static constexpr int kAlreadyRegistered = -1;

    /// Returns the name's hash. The first effect of a name stays.
    int RegisterParticle(std::string particleName, Template source);
    int RegisterParticle(Particle particle);
    bool IsParticleRegistered(std::string_view particleName) const;
    static int GetHash(std::string_view particleName);

    // The delay is in real seconds. An effect that is not registered gives an error and null.
    static Play PlayParticle(std::string_view particleName, float delay = 0);
    static Play PlayParticle(int particleHash, float delay = 0);
    static Play PlayParticle(const Particle& particle, float delay = 0);

    int GetActiveParticleCount() const { return static_cast<int>(activeParticles_.size()); }
    int GetRegisteredParticleCount() const { return static_cast<int>(registerParticles_.size()); }

    /// Ends every play, also those that have not begun.
    void Clear();

private:
    void OnUpdate() override;
    void OnDisable() override { Clear(); }
    Play ActivateParticle(const Particle& particle, float delay);
    void BeginDelayed(const Play& play);

    std::map<int, Particle> registerParticles_;
    std::vector<Play> activeParticles_;
    std::vector<Play> delayedParticles_;
};
