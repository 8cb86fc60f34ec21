#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/battle/buffs/BuffType.h"

// What a `RoleEntity` knows of the components beside it. Each interface is itself a `Component`, which makes a `Ref` to
// one as cheap as any other.

class AbilityData;
class BaseBuff;
class IWeapon;
class NavAgent;
class RoleEntity;
struct BulletConfig;

/// Health, and the shield that is used up before it.
class IHealth : public Component {
public:
    virtual float CurrentHealth() const = 0;
    virtual float MaxHealth() const = 0;
    virtual float CurrentShield() const = 0;
    virtual float MaxShield() const = 0;
    virtual bool IsDead() const = 0;
    virtual bool IsFullHealth() const = 0;

    virtual void TakeDamage(const BulletConfig& packet) = 0;
    virtual void HealHp(float amount) = 0;
    /// `amount` is a share of the whole shield.
    virtual void HealShield(float amount) = 0;
    virtual void SetMaxHealth(float maxHealth) = 0;
    virtual void Init() = 0;
    /// Multiplies the greatest shield, and fills it.
    virtual void ApplySkillShield(float skillValue) = 0;
    /// Adds to the greatest health, and fills it.
    virtual void ApplySkillHp(float skillValue) = 0;
};

/// The current target, and attacks on it.
class ICombat : public Component {
public:
    virtual Ref<RoleEntity> Target() const = 0;
    virtual float DetectRange() const = 0;
    /// Near enough, and in plain sight.
    virtual bool IsTargetInAttackRange() const = 0;

    virtual void SetTarget(Ref<RoleEntity> target) = 0;
    /// Attacks if the weapon is ready to.
    virtual void PlayAttackAnim() = 0;
    /// Attacks now.
    virtual void AttackTarget() = 0;
    virtual void Init(float detectRange) = 0;
};

/// Walking, by way of a navigation agent.
class IMovement : public Component {
public:
    virtual Vec3 Position() const = 0;
    virtual float MoveSpeed() const = 0;
    virtual bool IsMoving() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual Ref<NavAgent> Agent() const = 0;
    virtual bool IsStopped() const = 0;

    virtual void MoveToPoint(Vec3 targetPos) = 0;
    /// A shove, which stays on the walkable ground.
    virtual void Move(Vec3 offset) = 0;
    virtual void StopMoving(bool isStopped) = 0;
    virtual void SetMoveSpeed(float speed) = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void Init(float moveSpeed) = 0;
};

/// Timed effects.
class IBuffable : public Component {
public:
    virtual void Init() = 0;
    virtual bool HasBuff(BuffType type) const = 0;
    /// Runs a copy of `buff`, so a weapon can offer the same one to everybody it hits.
    virtual void ApplyBuff(const BaseBuff& buff, Ref<IWeapon> weapon) = 0;
    virtual void ClearAllBuffs() = 0;
    virtual void RemoveBuff(BuffType type, bool removeAll) = 0;
    virtual int GetBuffStackCount(BuffType type) const = 0;
    /// Oldest first.
    virtual std::vector<BaseBuff*> GetAllBuffs() const = 0;

    /// The oldest running buff of that type that is a `T`, or null.
    template <class T>
    T* GetBuff(BuffType type) const {
        for (BaseBuff* buff : GetAllBuffs()) {
            T* found = dynamic_cast<T*>(buff);
            if (found && found->buffType == type) return found;
        }
        return nullptr;
    }
};

/// Being pushed about. A force is a speed, in units per second.
class IPhysicsAffected : public Component {
public:
    virtual void ApplyForce(Vec3 force) = 0;
    virtual void RemoveForce(Vec3 force) = 0;
    virtual void Knockback(Vec3 force, float duration) = 0;
    /// Flattens the body for a while.
    virtual void Smash(float duration) = 0;
    virtual void SetFanForce(Vec3 force) = 0;
    /// `powerResistance` is the share of each push that has no effect.
    virtual void Init(float powerResistance) = 0;
};

/// The card skills that change the weapon.
class IAbility : public Component {
public:
    using Abilities = std::vector<std::shared_ptr<const AbilityData>>;

    virtual void Init() = 0;
    virtual void AddAbility(std::shared_ptr<const AbilityData> abilityData, bool playFeedback) = 0;
    virtual void ApplyAbility(const AbilityData& abilityData) = 0;
    virtual const Abilities& GetAbilityDatas() const = 0;
};

/// What decides from frame to frame what the entity does.
class IStateMachine : public Component {
public:
    virtual void StartMachine() = 0;
    virtual void StopMachine() = 0;
    /// The value of the machine's own enumeration.
    virtual int GetCurentState() const = 0;
};
