#pragma once

#include "engine/scene/Template.h"

class ParticleSystem;

// What a soldier's attack looks like, by card id.

/// The flash, to be played on each shot. For the shield's baton it is a crackle.
ParticleSystem& AddMuzzleFlash(SceneObject& muzzle, int cardId);
/// Gives a projectile that flies along +z its slug, and a child with its tracer's `TrailRenderer`.
void AddProjectileLook(SceneObject& projectile, int cardId);
/// Sparks, or the concussor's blast. The root carries the `ParticleSystem`.
Template HitEffect(int cardId);
