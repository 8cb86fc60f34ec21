#pragma once

#include "game/battle/weapons/bullets/BulletBehavior_Base.h"

class LineRenderer;

/// A projectile that stays at the muzzle for as many pulses as the weapon has, and then ends.
class StreamBehavior : public BulletBehavior_Base {
public:
    void Init(const BulletConfig& packet) override;

private:
    virtual void OnPulse() {}
    Routine Pulse(int times, float interval);
};

/// A line from the muzzle to the first opponent in the direction of the attacker's target.
class BulletBehavior_Beam final : public StreamBehavior {
public:
    void Init(const BulletConfig& packet) override;

private:
    void OnFixedUpdate() override;

    Ref<LineRenderer> lineRenderer_;
    LayerMask targetLayer_ = kAllLayers;
};

/// A flame that faces the target and applies its packet with every pulse.
class BulletBehavior_Fire final : public StreamBehavior {
public:
    void Init(const BulletConfig& packet) override;

private:
    void OnPulse() override;
};
