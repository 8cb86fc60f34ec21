/*
 * Switches the target's navigation agent off while any vine holds it, and pulls an air unit down
 * to height 0.
 */
#include "game/battle/buffs/VineBuff.h"

#include "engine/motion/Tween.h"
#include "engine/nav/NavAgent.h"
#include "game/battle/entities/RoleEntity.h"

namespace {

constexpr float kPullDownTime = 0.5F;

}  // namespace

VineBuff::VineBuff(float seconds, float tickDamage, int ticks) {
    buffType = BuffType::Vine;
    duration = seconds;
    damagePerTime = tickDamage;
    damageTimes = ticks;
}

void VineBuff::OnAdd() {
    BaseBuff::OnAdd();
    SetAgentEnabled(false);
    const bool isAir = Target()->UnitsType() == static_cast<int>(Units_Type::Air);
    if (!isAir) return;
    // From here on the unit counts as Ground, so a second vine returns above and starts no second
    // pull.
    Target()->SetUnitsType(static_cast<int>(Units_Type::Ground));
    Tween::MoveY(Target()->Object(), 0, kPullDownTime);
}

void VineBuff::OnRemove() {
    BaseBuff::OnRemove();
    // The agent stays off for a dead unit, and for one that another vine still holds.
    if (Target() && !Target()->IsDead() && !Target()->HasBuff(BuffType::Vine)) SetAgentEnabled(true);
}

void VineBuff::SetAgentEnabled(bool enabled) const {
    if (const auto agent = Target()->Get<NavAgent>()) agent->SetEnabled(enabled);
}
