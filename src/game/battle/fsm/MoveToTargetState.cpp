#include "game/battle/fsm/MoveToTargetState.h"

#include "engine/core/Log.h"

void MoveToTargetState::OnStart() {
    if (!Target()) return Log::Warning("[MoveToTargetState] Target is null for {}", Role().Object().Name());
    HeadForTarget();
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
    targetPos_ = Target()->Position();
    Movement().MoveToPoint(targetPos_);
}
