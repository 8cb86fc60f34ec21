#pragma once

#include "engine/physics/TriggerHandler.h"
#include "game/battle/weapons/bullets/BulletBehavior_Base.h"

/// Flies straight until it hits something or its range is spent. It hurts whoever is in the way.
class BulletBehavior_Bullet final : public BulletBehavior_Base, public TriggerHandler {
public:
    void Init(const BulletConfig& packet) override;
    void OnTriggerEntered(Collider& other) override;
    /// Turns it towards a living target that it is about to pass.
    void TrackTarget();

private:
    void OnFixedUpdate() override;
    void Aim();
    void OnEnemyHitted(RoleEntity& unit);
    void OnFurnitureHitted(const SceneObject& furniture);
    void OnObstacleHitted();

    Ref<RoleEntity> targetRole_;
};
