#pragma once

#include <vector>

#include "engine/scene/Component.h"

class LoopNodeEntity;

/// A ring of slots, with a path that runs round above them.
class LoopCastleEntity : public Component {
public:
    std::vector<Ref<LoopNodeEntity>>
        loopNodes;                ///< When not set, the active slots that are children of the first child, by angle.
    std::vector<Vec3> wayPoints;  ///< One above each slot.
    Vec3 centerPoint{};
    float height = 0;     ///< World units of the way points above the slots.
    float WallWidth = 0;  ///< World units; no rule reads it.

    void Init(float pathHeight);

private:
    void FindNodes();
    /// About the centre, from the x axis toward the z axis: 0 to 360.
    float AngleOf(Ref<LoopNodeEntity> node) const;
};
