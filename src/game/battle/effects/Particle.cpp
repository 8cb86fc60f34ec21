/*
 * Sets up the pool for an effect's template once, and hands each play to ParticlesController.
 */
#include "game/battle/effects/Particle.h"

#include "game/battle/effects/ParticlesController.h"
#include "game/battle/effects/PoolManager.h"

namespace {

constexpr int kPoolCapacity = 10;
constexpr int kPoolMaxSize = 100;

}  // namespace

void Particle::Initialise() {
    if (std::exchange(isInitialised_, true)) return;
    // The pool goes by the template's name, not by ParticleName.
    PoolManager::Instance().CreatePool(PoolName(), particleTemplate_, kPoolCapacity, kPoolMaxSize);
}

std::shared_ptr<ParticleCase> Particle::Play(float delay) const {
    return ParticlesController::PlayParticle(*this, delay);
}
