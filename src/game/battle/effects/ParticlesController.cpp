/*
 * Turns a name or hash into a running effect and takes the effect back when it has died out.
 * Registered effects lie in a map by hash. A play without delay goes straight to the active list,
 * while a delayed one waits in a second list until its tween calls `BeginDelayed`. On every fifth
 * frame the active list is swept, and finished plays return their objects to the pool.
 */
#include "game/battle/effects/ParticlesController.h"

#include <limits>

#include "engine/core/Recycled.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Tween.h"

namespace {

constexpr int kFramesPerSweep = 5;

/// Says whether the play is over.
bool Sweep(const ParticlesController::Play& play) {
    const Ref<ParticleSystem> system = play->GetParticleSystem();
    if (!system) return true;
    // A play past its duration only stops emitting here. It stays listed until its last particle
    // has died, so it fades out rather than vanishing.
    if (play->IsForceDisabledRequired()) system->Stop();
    if (system->HasLiveParticles()) return false;
    play->DisableCase();
    return true;
}

}  // namespace

int ParticlesController::GetHash(std::string_view particleName) {
    // The mask keeps the low 31 bits, so a hash is never negative and cannot equal
    // `kAlreadyRegistered`: low bits of 0xFFFFFFFF give 2147483647, not -1.
    return static_cast<int>(std::hash<std::string_view>()(particleName) & std::numeric_limits<int>::max());
}

int ParticlesController::RegisterParticle(std::string particleName, Template source) {
    return RegisterParticle(Particle(std::move(particleName), std::move(source)));
}

int ParticlesController::RegisterParticle(Particle particle) {
    const int hash = GetHash(particle.ParticleName());
    if (registerParticles_.contains(hash)) return kAlreadyRegistered;
    particle.Initialise();
    registerParticles_.emplace(hash, std::move(particle));
    return hash;
}

bool ParticlesController::IsParticleRegistered(std::string_view particleName) const {
    return registerParticles_.contains(GetHash(particleName));
}

ParticlesController::Play ParticlesController::PlayParticle(std::string_view particleName, float delay) {
    if (Instance().IsParticleRegistered(particleName)) return PlayParticle(GetHash(particleName), delay);
    Log::Error("[ParticlesController] Particle '{}' is not registered!", particleName);
    return nullptr;
}

ParticlesController::Play ParticlesController::PlayParticle(int particleHash, float delay) {
    ParticlesController& controller = Instance();
    const auto found = controller.registerParticles_.find(particleHash);
    if (found != controller.registerParticles_.end()) return controller.ActivateParticle(found->second, delay);
    Log::Error("[ParticlesController] Particle with hash {0} is not registered!", particleHash);
    return nullptr;
}

ParticlesController::Play ParticlesController::PlayParticle(const Particle& particle, float delay) {
    // Only the name is used: what plays is the effect registered under it, not the one passed in.
    return PlayParticle(particle.ParticleName(), delay);
}

ParticlesController::Play ParticlesController::ActivateParticle(const Particle& particle, float delay) {
    // A fight plays an effect for each hit.
    const Play play = std::allocate_shared<ParticleCase>(RecycledAllocator<ParticleCase>(), particle, delay > 0);
    if (delay <= 0) return activeParticles_.emplace_back(play);
    // A waiting play has no live particles yet, so on the active list the next sweep would end it.
    Tween::Delay(*this, delay, [this, play] { BeginDelayed(play); }).Unscaled();
    return delayedParticles_.emplace_back(play);
}

void ParticlesController::BeginDelayed(const Play& play) {
    std::erase(delayedParticles_, play);
    // The system is gone if the holder ended the play while it waited. The next sweep then drops
    // it from the list.
    if (const auto system = play->GetParticleSystem()) system->Play();
    activeParticles_.push_back(play);
}

void ParticlesController::OnUpdate() {
    if (Time::Frame() % kFramesPerSweep == 0) std::erase_if(activeParticles_, Sweep);
}

void ParticlesController::Clear() {
    // Killed first, or a pending delay would later put an ended play on the active list.
    Tween::KillAll(*this);
    for (const Play& play : std::exchange(delayedParticles_, {})) play->DisableCase();
    for (const Play& play : std::exchange(activeParticles_, {})) play->DisableCase();
}
