/*
 * Runs the weapon's pulses in a routine that waits before each one: 3 pulses 0.5 seconds apart end
 * after about 1.5.
 */
#include "game/battle/weapons/bullets/StreamBehavior.h"

#include "game/battle/weapons/IWeapon.h"

void StreamBehavior::Init(const BulletConfig& packet) {
    BulletBehavior_Base::Init(packet);
    StartRoutine(Pulse(Weapon().DamageTimes(), Weapon().AttackInterval()));
}

Routine StreamBehavior::Pulse(int times, float interval) {
    for (int i = 0; i < times; ++i) {
        co_await Seconds(interval);
        OnPulse();
    }
    DisableBullet();
}
