/*
 * Fires on every update and, for a squad unit, sets the nav agent's stopping distance on entry and
 * puts the usual one back on leaving.
 */
#include "game/battle/fsm/AttackState.h"

#include "engine/nav/NavAgent.h"
#include "game/data/tables/CardRows.h"

namespace {

constexpr float kUsualStoppingDistance = 0.5F;

}  // namespace

void AttackState::OnStart() {
    if (!IsSquad()) {
        Movement().StopMoving(true);
        Role().PlayAnimation("Idle");
        return;
    }
    SetStoppingDistance(Role().UnitsConfig()->stop_distance + Role().AgentRadius() + Target()->AgentRadius());
    // A full timer makes the first IsCheckDue say yes, so the gait is checked without waiting out
    // an interval.
    updateTimer = UPDATE_INTERVAL;
    isIdle = false;  // It always comes here walking, even if the agent has stopped already.
}

void AttackState::OnUpdate() {
    Role().Attack();
    if (IsSquad() && !Role().IsDying() && IsCheckDue()) MatchAnimation("Walk");
}

void AttackState::OnEnd() {
    if (IsSquad()) SetStoppingDistance(kUsualStoppingDistance);
}

void AttackState::SetStoppingDistance(float distance) const {
    if (const auto agent = Movement().Agent()) agent->SetStoppingDistance(distance);
}
