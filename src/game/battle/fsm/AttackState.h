#pragma once

#include "game/battle/fsm/UnitState.h"

/// An enemy fires from where it stands; a squad unit keeps closing in as it fires.
class AttackState final : public UnitState {
public:
    using UnitState::UnitState;

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

private:
    bool IsSquad() const { return Role().GetFaction() == Faction::Player; }
    void SetStoppingDistance(float distance) const;
};
