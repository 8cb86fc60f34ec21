/*
 * Declares the component that holds one running sum of forces and one timed flattening, with the
 * movement and health beside it as helpers.
 */
#pragma once

#include "game/battle/components/RoleInterfaces.h"

/// Slides a living unit along the sum of the pushes that act on it.
class PhysicsComponent : public IPhysicsAffected {
public:
    void ApplyForce(Vec3 force) override { knockbackForce_ += force; }
    void RemoveForce(Vec3 force) override;
    void Knockback(Vec3 force, float duration) override;
    void Smash(float duration) override;
    void SetFanForce(Vec3 force) override { fanForce_ = force; }
    void Init(float powerResistance) override;

private:
    void OnFixedUpdate() override;
    // A unit without a health component counts as alive and can be pushed.
    bool IsDead() const { return health_ && health_->IsDead(); }
    Routine Push(Vec3 force, float duration);
    Routine Flatten();

    Ref<IMovement> movement_;
    Ref<IHealth> health_;
    Vec3 knockbackForce_;
    Vec3 fanForce_;
    float powerResistance_ = 0;
    float smashDuration_ = 0;  ///< Seconds left.
    // Tells Smash whether a flattening is under way, so that only one runs at a time.
    RoutineHandle smashRoutine_;
};
