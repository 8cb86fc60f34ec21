/*
 * Keeps the time of a buff: adding it resets the timers and starts the looping feedback, each
 * update advances them, and removal stops the loop.
 */
#include "game/battle/buffs/BaseBuff.h"

#include "engine/motion/FeedbackPlayer.h"
#include "game/battle/entities/RoleEntity.h"

namespace {

void Restart(Ref<FeedbackPlayer> feedback) {
    if (!feedback) return;
    feedback->Reset();
    feedback->Play();
}

}  // namespace

void BaseBuff::SetTarget(Ref<RoleEntity> targetEntity, Ref<IWeapon> weapon) {
    target_ = targetEntity;
    sourceWeapon_ = weapon;
}

void BaseBuff::OnAdd() {
    // 6 ticks over 3 seconds come every 0.5 seconds.
    if (damageTimes > 0) damageInterval_ = duration / static_cast<float>(damageTimes);
    durationTimer_ = damageIntervalTimer_ = 0;
    isActive_ = true;
    Restart(Fx_LoopBuff);
}

void BaseBuff::OnUpdate(float deltaTime) {
    if (!isActive_) return;
    durationTimer_ += deltaTime;
    if (damageTimes <= 0) return;

    damageIntervalTimer_ += deltaTime;
    if (damageIntervalTimer_ < damageInterval_) return;
    ApplyDamage();
    // Subtracting keeps the remainder: 0.6 against an interval of 0.5 carries 0.1 over. An update
    // gives one tick at most, so after a long frame the others follow in later updates.
    damageIntervalTimer_ -= damageInterval_;
    --damageTimes;
}

void BaseBuff::ApplyDamage() {
    if (target_ && !target_->IsDead()) Restart(Fx_DamageBuff);
}

void BaseBuff::OnRemove() {
    isActive_ = false;
    if (Fx_LoopBuff) Fx_LoopBuff->Stop();
}
