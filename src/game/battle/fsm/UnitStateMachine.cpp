/*
 * Builds three states around one unit and chooses between them by two questions: is there a
 * target, and is it in attack range.
 */
#include "game/battle/fsm/UnitStateMachine.h"

#include "game/battle/entities/RoleEntity.h"
#include "game/battle/fsm/AttackState.h"
#include "game/battle/fsm/MoveState.h"
#include "game/battle/fsm/MoveToTargetState.h"

void UnitStateMachine::OnCreate() {
    roleEntity_ = Get<RoleEntity>();
    const StateTransition<State> afterMove{[this] { return AfterMove(); }};
    const StateTransition<State> afterEngaging{[this] { return AfterEngaging(); }};
    AddState(State::Move, std::make_unique<MoveState>(*roleEntity_), {afterMove});
    AddState(State::MoveToTarget, std::make_unique<MoveToTargetState>(*roleEntity_), {afterEngaging});
    AddState(State::Attack, std::make_unique<AttackState>(*roleEntity_), {afterEngaging});
}

bool UnitStateMachine::HasTarget() const {
    return roleEntity_->Combat() && roleEntity_->Combat()->Target();
}

std::optional<State> UnitStateMachine::AfterMove() const {
    return HasTarget() ? std::optional(State::MoveToTarget) : std::nullopt;
}

std::optional<State> UnitStateMachine::AfterEngaging() const {
    // Has to come first, because the range check below uses Combat, which HasTarget has found to
    // be set.
    if (!HasTarget()) return State::Move;
    const State fitting = roleEntity_->Combat()->IsTargetInAttackRange() ? State::Attack : State::MoveToTarget;
    // Names a state only when it differs: in Attack with the target gone out of range it gives
    // MoveToTarget, in range it gives nothing.
    return fitting != CurrentState() ? std::optional(fitting) : std::nullopt;
}
