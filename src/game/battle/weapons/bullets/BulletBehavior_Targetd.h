#pragma once

#include "game/battle/weapons/bullets/BulletBehavior_Base.h"

/// Flies in a high arc that follows its target, and cannot miss.
class BulletBehavior_Targetd final : public BulletBehavior_Base {
public:
    int middlePosOffsetY = 20;

    void Init(const BulletConfig& packet) override;

private:
    void OnFixedUpdate() override;

    Vec3 startPos_;
    Vec3 middlePos_;
    Vec3 endPos_;
    float totalTime_ = 1;
    float t_ = 0;  ///< Seconds in flight.
};
