#pragma once

#include <optional>
#include <vector>

#include "engine/nav/Crowd.h"
#include "engine/nav/ObstacleSet.h"

class NavAgent;

/// The service behind the surface, the obstacles and the agents: keeps the mesh and the crowd in step with the scene.
/// Private to the engine.
class NavWorld {
public:
    NavWorld();

    void Bake(const NavGeometry& geometry);
    void Clear();
    bool HasMesh() const { return mesh_.has_value(); }

    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);
    void Push(NavAgent& agent, Vec3 offset);
    std::vector<Vec3> Way(const NavAgent& agent);

    ObstacleSet& Obstacles() { return obstacles_; }
    Stopwatch& LibraryTime() { return libraryTime_; }

private:
    void Step();
    void ApplyObstacles();
    void RefitAgents(bool wayOpened);
    void TakePlacement(NavAgent& agent);
    void MoveCrowd(float seconds);

    Stopwatch libraryTime_;
    std::optional<WalkMesh> mesh_;
    std::optional<Crowd> crowd_;  ///< There whenever the mesh is.
    ObstacleSet obstacles_;
    std::vector<NavAgent*> agents_;
    std::vector<Walker*> walkers_;  ///< The agents' own.
};
