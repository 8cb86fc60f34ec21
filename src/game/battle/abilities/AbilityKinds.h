#pragma once

#include "game/battle/abilities/AbilityData.h"
#include "game/battle/abilities/SkillEffects.h"

// The number in a name is the id of the card that has the ability.

/// Assault: adds `skill_value`, which is negative, to the factors of the cooldown, the aim and the reload.
class AbilityData2_突击 final : public AbilityData {
public:
    explicit AbilityData2_突击(float skill_value)
        : CooldownMult{PropertyType::CooldownMult, skill_value},
          AimDurationMult{PropertyType::AimDurationMult, skill_value},
          ReloadDurationMult{PropertyType::ReloadDurationMult, skill_value} {}

    PropertyFloat CooldownMult;
    PropertyFloat AimDurationMult;
    PropertyFloat ReloadDurationMult;

    std::vector<PropertyFloat> PropertyFloats() const override {
        return {CooldownMult, AimDurationMult, ReloadDurationMult};
    }
};

/// Suppression.
class AbilityData4_镇压 final : public AbilityData {
public:
    explicit AbilityData4_镇压(float skill_value) { SetSkillEffect(std::make_shared<SkillEffect_镇压>(skill_value)); }
};

/// Concussion.
class AbilityData9_震荡 final : public AbilityData {
public:
    explicit AbilityData9_震荡(float skill_value) { SetSkillEffect(std::make_shared<SkillEffect_震荡>(skill_value)); }
};

/// Armour piercing.
class AbilityData_穿甲 final : public AbilityData {
public:
    explicit AbilityData_穿甲(float /*skill_value*/) { SetSkillEffect(std::make_shared<WeaponEffect_穿甲>()); }
};
