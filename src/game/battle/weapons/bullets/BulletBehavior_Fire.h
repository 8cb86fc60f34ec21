#pragma once

#include "game/battle/weapons/bullets/StreamBehavior.h"

/// A flame that faces the target and applies its packet with every pulse.
class BulletBehavior_Fire final : public StreamBehavior {
public:
    void Init(const BulletConfig& packet) override;

private:
    void OnPulse() override;
};
