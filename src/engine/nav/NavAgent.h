#pragma once

#include <optional>
#include <vector>

#include "engine/nav/Walker.h"
#include "engine/scene/Component.h"

/// Walks its object over the navigation mesh and around other agents, and turns it the way it goes unless something
/// else turns it in the same frame. Placing the object teleports the agent. A disabled agent blocks nobody and leaves
/// its object alone, but keeps its orders.
class NavAgent final : public Component {
public:
    Vec3 Destination() const { return walker_.destination; }
    /// Also clears the stop flag. For a place that cannot be reached, the agent goes as near as it can.
    void SetDestination(Vec3 destination);

    /// The stop flag. It sets itself on arrival, at the end of a partial path and when the agent makes no progress;
    /// in the last two cases the agent goes on by itself once an obstacle is removed, or an agent next to it.
    bool IsStopped() const { return walker_.state != Walker::State::Walking; }
    /// Clearing the flag sends the agent on to its last destination.
    void SetStopped(bool stopped);

    /// Units per second.
    float Speed() const { return walker_.speed; }
    void SetSpeed(float speed) { walker_.speed = std::max(speed, 0.0F); }
    /// Measured along the path, so never through a wall.
    void SetStoppingDistance(float distance) { walker_.stoppingDistance = distance; }
    /// The room that it takes among other agents. From walls every agent keeps `NavBody::kRadius`.
    float Radius() const { return walker_.radius; }
    void SetRadius(float radius) { walker_.radius = std::max(radius, kLeastRadius); }

    /// Moves the object at once, as far as the mesh allows, sliding along walls.
    void Push(Vec3 offset);

    /// The corners of the way from where it stands to as near its destination as it can come, both ends among them,
    /// with straight lines between them: round walls, though not round other agents. Only where it stands if it is off
    /// the mesh.
    std::vector<Vec3> Way() const;

private:
    friend class NavWorld;

    static constexpr float kLeastRadius = 0.01F;

    void OnEnable() override;
    void OnDisable() override;

    /// Whether somebody else has moved the object; if so the walker takes its position.
    bool TakePlacement();
    void MoveObject();
    void TurnObject(float seconds);

    Walker walker_;
    std::optional<Vec3> shownPosition_;  ///< Of the object as this agent left it; none until it is placed.
    Quat shownRotation_;
    bool hasDestination_ = false;
};
