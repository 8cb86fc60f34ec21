/*
 * Lowers the target's speed by a share when added and restores the saved speed once no Frost buff
 * is left.
 */
#include "game/battle/buffs/FrostBuff.h"

#include "game/battle/entities/RoleEntity.h"

FrostBuff::FrostBuff(float seconds, float tickDamage, int ticks, float slowDown) {
    buffType = BuffType::Frost;
    duration = seconds;
    damagePerTime = tickDamage;
    damageTimes = ticks;
    slowDownRatio = Clamp01(slowDown);
}

void FrostBuff::OnAdd() {
    BaseBuff::OnAdd();
    const Ref<IMovement> movement = Target()->Movement();
    if (!movement) return;
    // MovementComponent reports its stored speed here, which SetMoveSpeed leaves alone, so a
    // second frost does not slow an already slowed value.
    originalSpeed_ = movement->MoveSpeed();
    // At speed 4 and a ratio of 0.25 the unit moves at 3.
    movement->SetMoveSpeed(originalSpeed_ * (1 - slowDownRatio));
}

void FrostBuff::OnRemove() {
    BaseBuff::OnRemove();
    if (!Target() || Target()->HasBuff(BuffType::Frost) || !Target()->Movement()) return;
    Target()->Movement()->SetMoveSpeed(originalSpeed_);
}
