/*
 * Describes an ability as plain data: float modifiers, integer modifiers and one optional effect.
 * A subclass overrides the lists it needs or sets an effect, and the ability component reads all
 * three.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/battle/abilities/ISkillEffect.h"

/// The weapon stat that a modifier changes.
enum class PropertyType {
    AtkMult,
    AttackIntervalMult,
    ComboChance,
    AttackTimesBonus,
    AttackTimesMult,
    CooldownMult,
    AimDurationMult,
    ReloadDurationMult,
    PowerMult,
    DurationMult,
    PenetrationBonus,
    ScatterChance,
    BulletPerShotBonus,
    AtkRangeMult,
    LinkCountBonus,
    ExtraDamageMulti,
    ExtraDamageProbability,
};

// `Value` is an amount to add, except for the two chances, where it becomes the new value.
struct PropertyFloat {
    PropertyType propertyType;
    float Value;
};

struct PropertyInt {
    PropertyType propertyType;
    int Value;
};

/// An ability: changes to a weapon's stats, and perhaps an effect on its owner.
class AbilityData {
public:
    virtual ~AbilityData() = default;

    // Null for an ability that only changes numbers.
    virtual std::shared_ptr<const ISkillEffect> SkillEffect() const { return skillEffect_; }
    void SetSkillEffect(std::shared_ptr<const ISkillEffect> effect) { skillEffect_ = std::move(effect); }
    // Returned by value, so a caller can alter the list without touching the ability.
    virtual std::vector<PropertyFloat> PropertyFloats() const { return {}; }
    virtual std::vector<PropertyInt> PropertyInts() const { return {}; }

private:
    std::shared_ptr<const ISkillEffect> skillEffect_;
};
