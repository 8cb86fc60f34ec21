#pragma once

#include "game/battle/fsm/UnitState.h"

/// Walks after a target that is out of reach or out of sight.
class MoveToTargetState final : public UnitState {
public:
    using UnitState::UnitState;

    void OnStart() override;
    void OnUpdate() override;

private:
    static constexpr float TARGET_UPDATE_THRESHOLD_SQR = 0.25F;

    void HeadForTarget();

    Vec3 targetPos_;
};
