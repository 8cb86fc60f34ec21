/*
 * Doubles the agent's speed while the state lasts and swaps running for standing as needed.
 */
#include "game/battle/fsm/MoveState.h"

#include "engine/nav/NavAgent.h"

namespace {

constexpr float kRunFactor = 2;

}  // namespace

void MoveState::OnStart() {
    SetAgentSpeed(Movement().MoveSpeed() * kRunFactor);
    Role().PlayAnimation("Idle");
    updateTimer = UPDATE_INTERVAL;
    // Has to agree with the clip started above, since MatchAnimation acts only on a change.
    isIdle = true;
}

void MoveState::OnUpdate() {
    if (IsCheckDue()) MatchAnimation("Run");
}

void MoveState::OnEnd() {
    SetAgentSpeed(Movement().MoveSpeed());
}

void MoveState::SetAgentSpeed(float speed) const {
    if (const auto agent = Movement().Agent()) agent->SetSpeed(speed);
}
