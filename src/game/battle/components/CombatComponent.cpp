/*
 * Keeps one target for a unit, turns the unit towards it each frame and fires the weapon at it.
 * SetTarget works out the attack range for that pair, and the range checks rely on it. Init must
 * run first, as it fetches the owner and its weapon; it also starts listening for deaths, so that
 * a dead target is dropped.
 */
#include "game/battle/components/CombatComponent.h"

#include "engine/motion/FeedbackPlayer.h"
#include "engine/motion/ParticleSystem.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/battle/weapons/WeaponEntity.h"
#include "vantor/event/EventSystem.h"

using Vantor::EventSystem;

void CombatComponent::Init(float detectRange) {
    detectRange_ = detectRange;
    roleEntity_ = Get<RoleEntity>();
    weapon_ = roleEntity_->Weapon();
    target_ = nullptr;
    // Init may run again without an OnDisable in between; the flag keeps the listener from being
    // added twice.
    if (std::exchange(listening_, true)) return;
    EventSystem::AddListener<&CombatComponent::OnRoleDied>(Vantor::EventName::OnRoleDied, this);
}

void CombatComponent::OnDisable() {
    if (!std::exchange(listening_, false)) return;
    EventSystem::RemoveListener<&CombatComponent::OnRoleDied>(Vantor::EventName::OnRoleDied, this);
}

void CombatComponent::OnRoleDied(Ref<RoleEntity> role) {
    if (role == target_) SetTarget(nullptr);
}

void CombatComponent::SetTarget(Ref<RoleEntity> newTarget) {
    target_ = newTarget;
    if (!target_ || !weapon_) return;
    // Both radii are added because positions are centres: a weapon range of 5 with radii 0.5 and 1
    // gives 6.5, or 42.25 squared. The sum is made only here, so a changed weapon range counts
    // from the next SetTarget.
    atkRange_ = weapon_->AtkRange() + roleEntity_->AgentRadius() + target_->AgentRadius();
    sqrAtkRange_ = atkRange_ * atkRange_;
}

bool CombatComponent::IsTargetInAttackRange() const {
    // The null checks must stay in front, since IsTargetNearEnough dereferences the target.
    return target_ && weapon_ && IsTargetNearEnough() && roleEntity_->CanSee(*target_);
}

bool CombatComponent::IsTargetNearEnough() const {
    const Vec3 offset = target_->Position() - roleEntity_->Position();
    // A building is measured along x alone, so a unit may strike it from any z.
    if (target_->IsBuilding()) return std::abs(offset.x) <= atkRange_;
    return SqrLength(Flat(offset)) <= sqrAtkRange_;
}

void CombatComponent::PlayAttackAnim() {
    // TryAttack is asked last, only when there is something to hit. AttackTarget does not ask it
    // at all.
    if (!target_ || !weapon_ || !weapon_->TryAttack(target_)) return;
    PlayFeedback(roleEntity_->Sound_AttackFeedback);
    AttackTarget();
}

void CombatComponent::AttackTarget() {
    if (!target_ || !weapon_) return;
    const auto visuals = roleEntity_->GetWeaponEntity();
    if (visuals && visuals->MuzzleFx()) visuals->MuzzleFx()->Play();
    weapon_->Attack(Vec3(0));
}

void CombatComponent::OnUpdate() {
    if (!target_ || !roleEntity_ || roleEntity_->IsDead()) return;
    const Vec3 toTarget = Normalized(Flat(target_->Position() - Object().Position()));
    // With no direction to face, the unit keeps its present rotation.
    if (toTarget == Vec3(0)) return;
    Object().SetRotation(Slerp(Object().Rotation(), LookRotation(toTarget), Clamp01(Time::Delta() * rotateSpeed)));
}
