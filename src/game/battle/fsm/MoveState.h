#pragma once

#include "game/battle/fsm/UnitState.h"

/// Without a target: the unit runs wherever it is sent.
class MoveState final : public UnitState {
public:
    using UnitState::UnitState;

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

private:
    void SetAgentSpeed(float speed) const;
};
