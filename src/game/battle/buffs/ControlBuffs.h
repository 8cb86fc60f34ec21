/*
 * Three buffs share one base that does the holding, and each passes it the type that HasBuff and
 * similar lookups go by. Freeze also takes damage ticks. Clone copies the concrete class, so a
 * buff copied through a BaseBuff reference keeps its own type.
 */
#pragma once

#include "game/battle/buffs/BaseBuff.h"

/// Holds a unit still: it neither walks, thinks nor animates until the last buff that holds it has ended.
class ControlBuff : public BaseBuff {
public:
    void OnAdd() override;
    void OnRemove() override;

protected:
    ControlBuff(BuffType type, float seconds);

private:
    // True for Stun and Palsy; Freeze is the one type that goes without.
    bool ShowsStars() const { return buffType != BuffType::Freeze; }
};

class StunBuff final : public ControlBuff {
public:
    explicit StunBuff(float stunDuration) : ControlBuff(BuffType::Stun, stunDuration) {}

    std::unique_ptr<BaseBuff> Clone() const override { return std::make_unique<StunBuff>(*this); }
};

class PalsyBuff final : public ControlBuff {
public:
    explicit PalsyBuff(float stunDuration) : ControlBuff(BuffType::Palsy, stunDuration) {}

    std::unique_ptr<BaseBuff> Clone() const override { return std::make_unique<PalsyBuff>(*this); }
};

class FreezeBuff final : public ControlBuff {
public:
    FreezeBuff(float seconds, float tickDamage, int ticks);

    std::unique_ptr<BaseBuff> Clone() const override { return std::make_unique<FreezeBuff>(*this); }
};
