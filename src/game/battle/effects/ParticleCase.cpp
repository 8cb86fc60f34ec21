/*
 * Wraps one pooled particle object for the length of a single play. The constructor borrows it and
 * starts or holds it, the chained setters place it, and `DisableCase` returns it to the pool.
 * `particleSystem_` doubles as the sign of life: the methods that touch the object check it first,
 * and it goes null at the end.
 */
#include "game/battle/effects/ParticleCase.h"

#include "engine/motion/ParticleSystem.h"
#include "game/battle/effects/Particle.h"
#include "game/battle/effects/ParticleBehaviour.h"
#include "game/battle/effects/PoolManager.h"

ParticleCase::ParticleCase(const Particle& particle, bool isDelayed) : pools_(PoolManager::Instance()) {
    // A reused object still has the rotation and scale of its last play. The position is left to
    // the caller.
    SceneObject& object = pools_->Get(particle.PoolName())->SetLocalRotation({}).SetLocalScale(1);
    home_ = object.Parent();
    particleSystem_ = object.Get<ParticleSystem>();
    if (isDelayed) {
        particleSystem_->Stop();
    } else {
        particleSystem_->Play();
    }
    if (!particle.SpecialBehaviour()) return;
    particleBehaviour_ = object.Get<ParticleBehaviour>();
    particleBehaviour_->OnParticleActivated();
}

ParticleCase& ParticleCase::SetPosition(Vec3 position) {
    if (particleSystem_) particleSystem_->Object().SetPosition(position);
    return *this;
}

ParticleCase& ParticleCase::SetScale(Vec3 scale) {
    if (particleSystem_) particleSystem_->Object().SetLocalScale(scale);
    return *this;
}

ParticleCase& ParticleCase::SetRotation(Quat rotation) {
    if (particleSystem_) particleSystem_->Object().SetLocalRotation(rotation);
    return *this;
}

ParticleCase& ParticleCase::SetDuration(float duration) {
    disableTime_ = Time::PreciseNow() + duration;
    return *this;
}

ParticleCase& ParticleCase::SetTarget(SceneObject& followTarget, Vec3 localPosition) {
    // The parent comes first, because the position is local to the target.
    if (particleSystem_) particleSystem_->Object().SetParent(followTarget).SetLocalPosition(localPosition);
    return *this;
}

void ParticleCase::ForceDisable(ParticleStop stopBehaviour) {
    forceDisable_ = true;
    if (!particleSystem_) return;
    particleSystem_->Object().SetParent(home_);
    particleSystem_->Stop(stopBehaviour);
}

bool ParticleCase::IsForceDisabledRequired() const {
    return forceDisable_ || (disableTime_ && Time::PreciseNow() > *disableTime_);
}

void ParticleCase::DisableCase() {
    if (!particleSystem_) return;
    // Emptied before the release, so a second call returns above instead of releasing the object
    // twice, which `PoolManager::Release` answers with an exception.
    SceneObject& object = std::exchange(particleSystem_, nullptr)->Object();
    if (object.Parent() != home_) object.SetParent(home_);
    if (pools_) pools_->Release(object.Name(), object);
    if (particleBehaviour_) particleBehaviour_->OnParticleDisabled();
}
