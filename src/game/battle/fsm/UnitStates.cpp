/*
 * Drives a unit's nav agent and animation while it moves freely, follows a target or attacks. The
 * states share a timer and an idle flag: OnStart sets them, and OnUpdate uses them to notice when
 * the unit sets off or stops. Speed and stopping distance belong to the agent and outlive a state,
 * so OnEnd puts them back.
 */
#include "game/battle/fsm/UnitStates.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/NavAgent.h"
#include "game/data/tables/CardRows.h"

namespace {

constexpr float kRunFactor = 2;
constexpr float kPaceSpread = 0.1F;
constexpr float kUsualStoppingDistance = 0.5F;

}  // namespace

bool UnitState::IsCheckDue() {
    updateTimer += Time::Delta();
    if (updateTimer < UPDATE_INTERVAL) return false;
    // The excess is dropped: with frames of 0.04 seconds and an interval of 0.1, a check falls due
    // on every third frame, after 0.12.
    updateTimer = 0;
    return true;
}

void UnitState::PlayGait(std::string_view gait) const {
    Role().PlayAnimation(gait, Random::Cosmetic().Range(1 - kPaceSpread, 1 + kPaceSpread));
}

void UnitState::MatchAnimation(std::string_view gait) {
    if (Movement().IsMoving() != isIdle) return;
    isIdle = !isIdle;
    if (isIdle) {
        Role().PlayAnimation("Idle");
    } else {
        PlayGait(gait);
    }
}

void MoveState::OnStart() {
    SetAgentSpeed(Movement().MoveSpeed() * kRunFactor);
    Role().PlayAnimation("Idle");
    updateTimer = UPDATE_INTERVAL;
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

void MoveToTargetState::OnStart() {
    if (!Target()) return Log::Warning("[MoveToTargetState] Target is null for {}", Role().Object().Name());
    HeadForTarget();
    // Empty, unlike in the other states, because the unit has just been sent off and needs no new
    // point for an interval.
    updateTimer = 0;
    PlayGait("Walk");
}

void MoveToTargetState::OnUpdate() {
    if (!Target() || !IsCheckDue()) return;
    // A unit that the crowd has held up tries again; otherwise it would wait for ever on a target that stands still.
    if (SqrDistance(Target()->Position(), targetPos_) > TARGET_UPDATE_THRESHOLD_SQR || Movement().IsStopped()) {
        HeadForTarget();
    }
}

void MoveToTargetState::HeadForTarget() {
    // Kept so that OnUpdate can tell how far the target has strayed; the squared threshold of 0.25
    // means more than half a unit.
    targetPos_ = Target()->Position();
    Movement().MoveToPoint(targetPos_);
}

void AttackState::OnStart() {
    if (!IsSquad()) {
        Movement().StopMoving(true);
        Role().PlayAnimation("Idle");
        return;
    }
    // Both radii are added so that the configured distance is a gap between bodies, not between
    // centres.
    SetStoppingDistance(Role().UnitsConfig()->stop_distance + Role().AgentRadius() + Target()->AgentRadius());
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
