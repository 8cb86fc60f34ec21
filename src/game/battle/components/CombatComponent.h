#pragma once

#include "game/battle/components/RoleInterfaces.h"

/// Holds a unit's target, keeps it facing that way and pulls the trigger.
class CombatComponent : public ICombat {
public:
    float rotateSpeed = 180;  ///< The share of the remaining turn made in a second.

    Ref<RoleEntity> Target() const override { return target_; }
    float DetectRange() const override { return detectRange_; }
    bool IsTargetInAttackRange() const override;

    void SetTarget(Ref<RoleEntity> newTarget) override;
    void PlayAttackAnim() override;
    void AttackTarget() override;
    void Init(float detectRange) override;

private:
    void OnUpdate() override;
    void OnDisable() override;
    void OnRoleDied(Ref<RoleEntity> role);
    bool IsTargetNearEnough() const;

    Ref<RoleEntity> roleEntity_;
    Ref<IWeapon> weapon_;
    Ref<RoleEntity> target_;
    float detectRange_ = 0;
    float atkRange_ = 0;  ///< From centre to centre, for the current target.
    float sqrAtkRange_ = 0;
    bool listening_ = false;
};
