#pragma once

#include <memory>

#include "engine/core/Recycled.h"
#include "engine/core/Ref.h"
#include "game/battle/buffs/BuffType.h"

class FeedbackPlayer;
class IWeapon;
class RoleEntity;

/// An effect that lasts a while on one entity, perhaps with ticks spread evenly over that time. Each hit that gives one
/// makes a copy, in the memory of one that ended.
class BaseBuff : public RecycledMemory {
public:
    virtual ~BaseBuff() = default;

    BuffType buffType = BuffType::None;
    Ref<FeedbackPlayer> Fx_LoopBuff;
    Ref<FeedbackPlayer> Fx_DamageBuff;
    float duration = 10;         ///< Seconds.
    float damagePerTime = 5;     ///< Health points of each tick.
    int damageTimes = -1;        ///< Ticks left.
    float slowDownRatio = 0.5F;  ///< From 0 to 1.

    /// A buff of the same kind and settings, for another entity.
    virtual std::unique_ptr<BaseBuff> Clone() const { return std::make_unique<BaseBuff>(*this); }

    void SetTarget(Ref<RoleEntity> targetEntity, Ref<IWeapon> weapon);
    virtual void OnAdd();
    virtual void OnUpdate(float deltaTime);
    virtual void ApplyDamage();
    virtual void OnRemove();
    bool ShouldEnd() const { return durationTimer_ >= duration && damageTimes <= 0; }

protected:
    Ref<RoleEntity> Target() const { return target_; }

private:
    Ref<RoleEntity> target_;
    Ref<IWeapon> sourceWeapon_;
    float damageInterval_ = 0;
    float durationTimer_ = 0;
    float damageIntervalTimer_ = 0;
    bool isActive_ = false;
};
