#pragma once

#include "game/battle/fsm/AbstractStateMachine.h"

enum class State { Idle, Move, MoveToTarget, MoveToBunker, Attack };

/// How a soldier reacts to the target that it is given: it walks up to it, and attacks while it is in reach.
class UnitStateMachine : public AbstractStateMachine<State> {
public:
    UnitStateMachine() : AbstractStateMachine(State::Move) {}

private:
    void OnCreate() override;

    std::optional<State> AfterMove() const;
    /// From either of the two states that have a target.
    std::optional<State> AfterEngaging() const;
    bool HasTarget() const;

    Ref<RoleEntity> roleEntity_;
};
