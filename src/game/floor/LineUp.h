#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class RoleEntity;
class SceneObject;

/// A squad on its way to the points in front of a door. Its first unit is the one that will kick.
class LineUp {
public:
    /// Sends each unit to the child of `points` with the same index. They pass through each other until `Finish`.
    LineUp(std::vector<Ref<RoleEntity>> units, SceneObject& points);

    /// Once a frame. True when the wait is over.
    bool Advance();
    /// Makes everybody face the door, and gives the kicker: on its point, whatever it takes. Empty if all have fallen.
    Ref<RoleEntity> Finish();

private:
    void DropFallen();
    void SendToPoints() const;
    bool IsKickerStuck();

    std::vector<Ref<RoleEntity>> units_;
    Ref<SceneObject> points_;
    float savedRadius_;
    bool hasAnyArrived_ = false;
    float sinceFirstArrival_ = 0;
    Vec3 kickerLastSeenAt_;
    float kickerStuckFor_ = 0;
};
