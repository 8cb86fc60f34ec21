#pragma once

#include "engine/physics/TriggerHandler.h"
#include "engine/scene/Component.h"
#include "game/battle/weapons/bullets/BulletBehavior_Base.h"

/// Drifts level towards where the target stood, and delivers its packet at every contact on the way.
class BulletBehavior_Penetration final : public BulletBehavior_Base, public TriggerHandler {
public:
    void Init(const BulletConfig& packet) override;
    void OnTriggerEntered(Collider& /*other*/) override { Deliver(); }

private:
    void OnFixedUpdate() override;

    Vec3 direction_;
    float t_ = 0;  ///< Of its life, which runs at twice the game's pace.
};
