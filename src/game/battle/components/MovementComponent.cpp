/*
 * Passes movement orders on to the navigation agent and keeps the animation speed in step with
 * them. Most orders check IsEnabled first and are dropped, not queued, when the agent is off or
 * absent.
 */
#include "game/battle/components/MovementComponent.h"

#include "engine/nav/NavAgent.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/data/ExcelConfig.h"

void MovementComponent::OnCreate() {
    roleEntity_ = Get<RoleEntity>();
    agent_ = Get<NavAgent>();
}

void MovementComponent::Init(float moveSpeed) {
    moveSpeed_ = moveSpeed * ExcelConfig::Instance().unitStar.At(roleEntity_->Level()).time_rate;
    if (agent_) {
        agent_->SetSpeed(moveSpeed);
        // Its own position as destination leaves the unit standing until it gets an order.
        agent_->SetDestination(Position());
    }
    roleEntity_->SetAnimationSpeed(moveSpeed);
}

bool MovementComponent::IsEnabled() const {
    // A unit without an agent counts as disabled, which lets callers use the agent after this one
    // check.
    return agent_ && agent_->Enabled();
}

bool MovementComponent::IsStopped() const {
    return agent_ && agent_->IsStopped();
}

void MovementComponent::MoveToPoint(Vec3 targetPos) {
    if (IsEnabled()) agent_->SetDestination(targetPos);
}

void MovementComponent::Move(Vec3 offset) {
    if (IsEnabled()) agent_->Push(offset);
}

void MovementComponent::StopMoving(bool isStopped) {
    if (IsEnabled()) agent_->SetStopped(isStopped);
}

void MovementComponent::SetMoveSpeed(float speed) {
    // Leaves moveSpeed_ as it was, so MoveSpeed still reports the unslowed value and Enable
    // returns to it.
    if (IsEnabled()) agent_->SetSpeed(speed);
    roleEntity_->SetAnimationSpeed(speed);
}

void MovementComponent::Enable() {
    if (!agent_) return;
    agent_->SetEnabled(true);
    agent_->SetSpeed(moveSpeed_);
}

void MovementComponent::Disable() {
    if (agent_) agent_->SetEnabled(false);
    // A dead unit is left out, so that Idle does not replace the animation it is playing.
    if (!roleEntity_->IsDead()) roleEntity_->PlayAnimation("Idle");
}
