#pragma once

#include "game/battle/buffs/BaseBuff.h"

/// Roots a unit to the spot, where it can still fight, and brings a flying one down for good.
class VineBuff final : public BaseBuff {
public:
    VineBuff(float seconds, float tickDamage, int ticks);

    std::unique_ptr<BaseBuff> Clone() const override { return std::make_unique<VineBuff>(*this); }
    void OnAdd() override;
    void OnRemove() override;

private:
    void SetAgentEnabled(bool enabled) const;
};
