/*
 * Turns a unit's card bond into an ability and writes its changes to the weapon. `Init` finds the
 * unit and its weapon, chooses the ability and hands it to `AddAbility`, which stores and applies
 * it: float modifiers first, then integers, then the effect. Nothing here takes a change back, so
 * applying an ability twice counts its additive modifiers twice.
 */
#include "game/battle/abilities/AbilityComponent.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "game/battle/abilities/AbilityKinds.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/data/CardIds.h"

namespace {

/// Null without a bond, and for the cards whose skills act elsewhere.
std::shared_ptr<const AbilityData> AbilityOf(const RoleEntity& unit) {
    // The first match wins, so a unit gets one ability at most. The share is negated because this
    // ability shortens times: a share of 0.25 takes a factor of 1 down to 0.75.
    if (unit.HasSkillOf(CardIds::kAssault)) return std::make_shared<AbilityData2_突击>(-unit.SkillShare());
    if (unit.HasSkillOf(CardIds::kSuppressor)) return std::make_shared<AbilityData4_镇压>(unit.SkillShare());
    if (unit.HasSkillOf(CardIds::kConcussor)) return std::make_shared<AbilityData9_震荡>(unit.SkillShare());
    return nullptr;
}

// Pointers to a stat's getter and setter, which let one helper serve many stats.
template <class T>
using Getter = T (IWeaponStats::*)() const;
template <class T>
using Setter = void (IWeaponStats::*)(T);

// Bonuses add up and do not compound: two of 0.2 take a factor of 1 to 1.4, not 1.44. The log
// reads the stat back, so it shows what the setter left there.
template <class T>
void Raise(IWeaponStats& stats, Getter<T> get, Setter<T> set, T amount, fmt::format_string<T> report) {
    (stats.*set)((stats.*get)() + amount);
    Log::Info(report, (stats.*get)());
}

// For chances, where the latest value wins: 0.3 after 0.2 leaves 0.3, not 0.5.
void Replace(IWeaponStats& stats, Getter<float> get, Setter<float> set, float value, fmt::format_string<float> report) {
    (stats.*set)(value);
    Log::Info(report, (stats.*get)());
}

}  // namespace

void AbilityComponent::Init() {
    roleEntity_ = Get<RoleEntity>();
    // Must be set before the ability is added, because `ApplyAbility` quietly returns while there
    // is no weapon.
    weapon_ = roleEntity_->Weapon();
    AddAbility(AbilityOf(*roleEntity_), false);
}

void AbilityComponent::AddAbility(std::shared_ptr<const AbilityData> abilityData, bool /*playFeedback*/) {
    // Null is ignored, so `Init` can pass on the result of `AbilityOf` unchecked. The ability is
    // listed even when there is no weapon to apply it to.
    if (abilityData) ApplyAbility(*abilityDatas_.emplace_back(std::move(abilityData)));
}

// A direct call applies the ability without listing it in `GetAbilityDatas`.
void AbilityComponent::ApplyAbility(const AbilityData& abilityData) {
    if (!weapon_) return;
    for (const PropertyFloat& property : abilityData.PropertyFloats()) ApplyProperty(property);
    for (const PropertyInt& property : abilityData.PropertyInts()) ApplyProperty(property);
    if (const auto effect = abilityData.SkillEffect()) {
        // Given a reference to the object, `typeid` names the actual effect class and not the
        // interface.
        const auto& applied = *effect;
        Log::Info("[Ability] 应用技能效果: {0}", TypeName(typeid(applied)));
        effect->Apply(*roleEntity_);
    }
}

void AbilityComponent::ApplyProperty(const PropertyFloat& property) {
    using enum PropertyType;
    IWeaponStats& stats = weapon_->StatsModifier();
    const float value = property.Value;
    switch (property.propertyType) {
        case AtkMult:
            return Raise(stats, &IWeaponStats::AtkMultiplier, &IWeaponStats::SetAtkMultiplier, value,
                         "[Ability] 攻击倍率: {0}");
        // Only logs an error; the stat stays as it was. The attack interval changes through
        // `CooldownMult` instead.
        case AttackIntervalMult: return Log::Error("AttackIntervalMult 已废弃，请用 CooldownMult");
        case ComboChance:
            return Replace(stats, &IWeaponStats::ComboChance, &IWeaponStats::SetComboChance, value,
                           "[Ability] 连击概率: {0}");
        case CooldownMult:
            // One modifier drives two factors: -0.25 takes both the attack interval and the
            // cooldown from 1 to 0.75. Only the cooldown is logged.
            stats.SetAttackIntervalMultiplier(stats.AttackIntervalMultiplier() + value);
            return Raise(stats, &IWeaponStats::CooldownMultiplier, &IWeaponStats::SetCooldownMultiplier, value,
                         "[Ability] 冷却倍率: {0}");
        case AimDurationMult:
            return Raise(stats, &IWeaponStats::AimDurationMultiplier, &IWeaponStats::SetAimDurationMultiplier, value,
                         "[Ability] 瞄准时间倍率: {0}");
        case ReloadDurationMult:
            return Raise(stats, &IWeaponStats::ReloadDurationMultiplier, &IWeaponStats::SetReloadDurationMultiplier,
                         value, "[Ability] 换弹时间倍率: {0}");
        case PowerMult:
            return Raise(stats, &IWeaponStats::PowerMultiplier, &IWeaponStats::SetPowerMultiplier, value,
                         "[Ability] 力量倍率: {0}");
        case DurationMult:
            return Raise(stats, &IWeaponStats::DurationMultiplier, &IWeaponStats::SetDurationMultiplier, value,
                         "[Ability] 持续时间倍率: {0}");
        case ScatterChance:
            return Replace(stats, &IWeaponStats::ScatterChance, &IWeaponStats::SetScatterChance, value,
                           "[Ability] 散射概率: {0}");
        case AtkRangeMult:
            stats.SetAtkRangeMultiplier(stats.AtkRangeMultiplier() + value);
            // Has to follow the setter, or the range would be worked out from the old factor.
            weapon_->UpdateAtkRange();
            return Log::Info("[Ability] 攻击范围: {0}", weapon_->AtkRange());
        // A type without a case here is skipped without a log, and so is an integer stat that was
        // put in the float list.
        default: return;
    }
}

// The multiplier among these is a whole number and is added to as well: a value of 1 takes a
// factor of 1 to 2.
void AbilityComponent::ApplyProperty(const PropertyInt& property) {
    using enum PropertyType;
    IWeaponStats& stats = weapon_->StatsModifier();
    const int value = property.Value;
    switch (property.propertyType) {
        case AttackTimesBonus:
            return Raise(stats, &IWeaponStats::AttackTimesBonus, &IWeaponStats::SetAttackTimesBonus, value,
                         "[Ability] 连击次数: {0}");
        case AttackTimesMult:
            return Raise(stats, &IWeaponStats::AttackTimesMultiplier, &IWeaponStats::SetAttackTimesMultiplier, value,
                         "[Ability] 连击倍率: {0}");
        case BulletPerShotBonus:
            return Raise(stats, &IWeaponStats::BulletPerShotBonus, &IWeaponStats::SetBulletPerShotBonus, value,
                         "[Ability] 散射数量: {0}");
        // `PenetrationBonus` and `LinkCountBonus`, for example, end here and change nothing.
        default: return;
    }
}
