/*
 * Loads the owner's weapon with a control buff and the chance of passing it on; the owner must
 * have a weapon.
 */
#include "game/battle/abilities/SkillEffects.h"

#include "game/battle/buffs/ControlBuffs.h"
#include "game/battle/entities/RoleEntity.h"

namespace {

// Seconds; fixed, since the skill value sets only the chance.
constexpr float kStunTime = 0.5F;

}  // namespace

void SkillEffect_镇压::Apply(RoleEntity& role) const {
    role.Weapon()->SetBuffChance(skill_value_);
    role.Weapon()->SetWeaponBuff(std::make_shared<PalsyBuff>(skill_value_));
}

void SkillEffect_震荡::Apply(RoleEntity& role) const {
    role.Weapon()->SetBuffChance(skill_value_);
    role.Weapon()->SetWeaponBuff(std::make_shared<StunBuff>(kStunTime));
}
