#pragma once

#include <string_view>

#include "game/battle/entities/RoleEntity.h"
#include "game/battle/fsm/StateBehavior.h"

/// What the states of a soldier share. They need it to have movement and combat.
class UnitState : public StateBehavior<RoleEntity> {
public:
    using StateBehavior::StateBehavior;

protected:
    static constexpr float UPDATE_INTERVAL = 0.1F;  ///< Seconds.

    IMovement& Movement() const { return *Role().Movement(); }
    Ref<RoleEntity> Target() const { return Role().Combat()->Target(); }

    /// Counts this frame, and says yes once in every `UPDATE_INTERVAL`.
    bool IsCheckDue();
    /// At a pace of its own, so that a squad does not march in step.
    void PlayGait(std::string_view gait) const;
    /// Changes between that gait and standing when the unit sets off or stops.
    void MatchAnimation(std::string_view gait);

    float updateTimer = 0;
    bool isIdle = true;
};
