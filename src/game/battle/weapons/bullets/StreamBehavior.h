#pragma once

#include "game/battle/weapons/bullets/BulletBehavior_Base.h"

/// A projectile that stays at the muzzle for as many pulses as the weapon has, and then ends.
class StreamBehavior : public BulletBehavior_Base {
public:
    void Init(const BulletConfig& packet) override;

private:
    virtual void OnPulse() {}
    Routine Pulse(int times, float interval);
};
