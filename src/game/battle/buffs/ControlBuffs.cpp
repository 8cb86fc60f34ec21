/*
 * Holds a unit still while a control buff runs, and lets it go when no other one holds it.
 */
#include "game/battle/buffs/ControlBuffs.h"

#include "engine/motion/FeedbackPlayer.h"
#include "game/battle/entities/RoleEntity.h"

ControlBuff::ControlBuff(BuffType type, float seconds) {
    buffType = type;
    duration = seconds;
    // No ticks, so the buff ends on its duration alone.
    damageTimes = 0;
}

void ControlBuff::OnAdd() {
    BaseBuff::OnAdd();
    RoleEntity& unit = *Target();
    if (unit.Movement()) unit.Movement()->StopMoving(true);
    if (unit.StateMachine()) unit.StateMachine()->StopMachine();
    unit.SetAnimationSpeed(0);
    if (ShowsStars()) PlayFeedback(unit.FxStunFeedback);
}

void ControlBuff::OnRemove() {
    BaseBuff::OnRemove();
    const Ref<RoleEntity> unit = Target();
    // An ended buff has already left the list, so these checks see only the others: of two
    // overlapping stuns, the first to end leaves the unit held.
    if (!unit || unit->IsDead() || unit->HasBuff(BuffType::Stun) || unit->HasBuff(BuffType::Palsy)) return;
    if (unit->FxStunFeedback) unit->FxStunFeedback->Stop();
    // Comes after the stars are stopped: a unit that is still frozen loses them but stays held.
    if (unit->HasBuff(BuffType::Freeze)) return;

    if (unit->Movement()) unit->Movement()->StopMoving(false);
    if (unit->StateMachine()) unit->StateMachine()->StartMachine();
    unit->SetAnimationSpeed(1);
}

FreezeBuff::FreezeBuff(float seconds, float tickDamage, int ticks) : ControlBuff(BuffType::Freeze, seconds) {
    damagePerTime = tickDamage;
    // Set after the base constructor, which puts the ticks at 0.
    damageTimes = ticks;
}
