#pragma once

#include "engine/scene/Component.h"

class RoomEntity;
class ShotFit;

/// Brings the view on its object as close to a fight as it can come without losing a fighter, the safe or the leader.
class FightFraming : public Component {
private:
    void OnLateUpdate() override;

    static void IncludeCast(ShotFit& fit, const RoomEntity& room);

    bool isComposed_ = false;  ///< Until the enemies have appeared it jumps, hidden in the blend; then it glides.
    Vec3 center_{0};
    float distance_ = 0;
};
