#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

/// What a unit's attacks look like, and where they start.
class WeaponEntity : public Component {
public:
    Ref<ParticleSystem> muzzleFx;
    Template bulletTemplate;
    Template bulletHitEffect;
    Ref<SceneObject> shootPoint;

    /// Makes sure that the projectile has a pool and that the hit effect is registered.
    void Init() const;

    Ref<ParticleSystem> MuzzleFx() const { return muzzleFx; }
    const Template& BulletTemplate() const { return bulletTemplate; }
    const Template& BulletHitEffect() const { return bulletHitEffect; }
    Vec3 ShootPos() const { return shootPoint ? shootPoint->Position() : Object().Position(); }
};
