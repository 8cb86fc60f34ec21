/*
 * Adds up pushes and moves the unit by their sum on every fixed step, and separately squashes and
 * restores its body. Knockback applies a force for a time and then takes the same force off again.
 */
#include "game/battle/components/PhysicsComponent.h"

#include "engine/motion/Tween.h"

namespace {

constexpr float kFlatHeight = 0.2F;   ///< Factor on a fallen body's height.
constexpr float kFlattenTime = 0.2F;  ///< Seconds.
/// What rounding leaves of pushes that have all ended is smaller than this.
constexpr float kFaintestForce = 1e-3F;

}  // namespace

void PhysicsComponent::Init(float powerResistance) {
    powerResistance_ = powerResistance;
    movement_ = Get<IMovement>();
    health_ = Get<IHealth>();
    knockbackForce_ = {};
}

void PhysicsComponent::RemoveForce(Vec3 force) {
    // Pass the very vector that was applied; the sum keeps no list of its parts.
    knockbackForce_ -= force;
    if (Length(knockbackForce_) < kFaintestForce) knockbackForce_ = {};
}

void PhysicsComponent::Knockback(Vec3 force, float duration) {
    if (!IsDead()) StartRoutine(Push(force, duration));
}

Routine PhysicsComponent::Push(Vec3 force, float duration) {
    ApplyForce(force);
    co_await Seconds(duration);
    RemoveForce(force);
}

void PhysicsComponent::OnFixedUpdate() {
    if (knockbackForce_ == Vec3(0) || IsDead() || !movement_) return;
    // A force of 10 with a resistance of 0.3 moves the unit at 7 units per second.
    movement_->Move(knockbackForce_ * Time::kFixedStep * (1 - powerResistance_));
}

void PhysicsComponent::Smash(float duration) {
    // A new smash replaces the time left instead of adding to it, and a routine already running
    // picks it up.
    smashDuration_ = duration;
    if (!smashRoutine_.IsRunning()) smashRoutine_ = StartRoutine(Flatten());
}

Routine PhysicsComponent::Flatten() {
    const Tween flattening = Tween::ScaleY(Object(), kFlatHeight, kFlattenTime);
    while (smashDuration_ > 0) {
        smashDuration_ -= Time::Delta();
        co_await NextFrame();
    }
    // A smash shorter than the flattening would otherwise leave two tweens pulling at the same
    // scale.
    flattening.Kill();
    Tween::ScaleY(Object(), 1, kFlattenTime);
}
