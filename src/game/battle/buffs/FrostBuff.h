/*
 * Declares a buff that saves its target's speed when added, so that removal can put it back.
 */
#pragma once

#include "game/battle/buffs/BaseBuff.h"

/// Slows a unit down.
class FrostBuff final : public BaseBuff {
public:
    FrostBuff(float seconds, float tickDamage, int ticks, float slowDown);

    std::unique_ptr<BaseBuff> Clone() const override { return std::make_unique<FrostBuff>(*this); }
    void OnAdd() override;
    void OnRemove() override;

private:
    float originalSpeed_ = 0;
};
