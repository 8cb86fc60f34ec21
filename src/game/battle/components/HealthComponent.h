/*
 * Declares the IHealth that keeps a unit's health and shield and drives the bar over its head.
 * Callers change the values through the interface, while the private steps split one hit into
 * incoming damage, shield, wound and death.
 */
#pragma once

#include "game/battle/components/RoleInterfaces.h"

class HealthbarBehaviour;

/// An entity's health and shield, and what a hit does to them.
class HealthComponent : public IHealth {
public:
    Ref<HealthbarBehaviour> healthbarBehaviour;  ///< When not set, the one below a child named "UiNodeRole".

    float CurrentHealth() const override { return currentHealth_; }
    float MaxHealth() const override { return maxHealth_; }
    float CurrentShield() const override { return currentShield_; }
    float MaxShield() const override { return maxShield_; }
    // Reads a flag, not the health value, so it turns true only when Die runs.
    bool IsDead() const override { return isDead_; }
    bool IsFullHealth() const override { return currentHealth_ >= maxHealth_; }

    void TakeDamage(const BulletConfig& packet) override;
    void HealHp(float amount) override;
    void HealShield(float amount) override;
    void SetMaxHealth(float maxHealth) override;
    // Also revives: it refills both values and clears the death flag.
    void Init() override;
    void ApplySkillShield(float skillValue) override;
    void ApplySkillHp(float skillValue) override;
    // Not part of IHealth, so callers need this concrete type.
    void DisableHealthbar();

    float HealthMultiplier() const { return healthMultiplier_; }
    void SetHealthMultiplier(float factor) { healthMultiplier_ = factor; }
    float ShieldMultiplier() const { return shieldMultiplier_; }
    void SetShieldMultiplier(float factor) { shieldMultiplier_ = factor; }

private:
    void LoadMaximums();
    void InitBar();
    void UpdateBar();

    // Changes nothing on the unit, but two calls may differ, because a crit is drawn at random.
    float IncomingDamage(const BulletConfig& packet) const;
    /// Returns the damage that gets through.
    float AbsorbWithShield(float damage, Ref<RoleEntity> attacker);
    void Wound(float damage, Ref<RoleEntity> attacker);
    void Die(Ref<RoleEntity> killer);

    Ref<RoleEntity> roleEntity_;
    // Hits and heals clamp it between 0 and maxHealth_.
    float currentHealth_ = 0;
    float maxHealth_ = 0;
    float currentShield_ = 0;
    // Zero for a unit without a shield, whose hits then go straight to health.
    float maxShield_ = 0;
    float healthMultiplier_ = 1;
    float shieldMultiplier_ = 1;
    bool isDead_ = false;
};
