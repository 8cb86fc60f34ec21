#pragma once

#include "game/battle/abilities/ISkillEffect.h"

/// Suppression: `skill_value` is both the chance that a hit paralyses and the seconds that the palsy lasts.
class SkillEffect_镇压 final : public ISkillEffect {
public:
    explicit SkillEffect_镇压(float skill_value) : skill_value_(skill_value) {}

    void Apply(RoleEntity& role) const override;

private:
    float skill_value_;
};

/// Concussion: `skill_value` is the chance that a hit stuns for a moment.
class SkillEffect_震荡 final : public ISkillEffect {
public:
    explicit SkillEffect_震荡(float skill_value) : skill_value_(skill_value) {}

    void Apply(RoleEntity& role) const override;

private:
    float skill_value_;
};

/// Armour piercing. Nobody wears armour, so it changes nothing.
class WeaponEffect_穿甲 final : public ISkillEffect {
public:
    void Apply(RoleEntity& /*role*/) const override {}
};
