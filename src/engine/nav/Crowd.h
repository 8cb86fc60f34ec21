#pragma once

#include <recastnavigation/DetourCrowd.h>

#include <array>
#include <optional>
#include <span>

#include "engine/core/Stopwatch.h"
#include "engine/nav/Walker.h"

/// Steers walkers over one mesh and around each other, and decides when they stop. Private to the engine.
class Crowd {
public:
    Crowd(dtNavMesh& mesh, Stopwatch& libraryTime);

    /// Stands the walker on the mesh nearest to its position; with no mesh nearby it stays out of the crowd.
    void Place(Walker& walker);
    void Remove(Walker& walker);
    void Push(Walker& walker, Vec3 offset);
    /// After tiles were rebuilt: digs the walker out if it was buried, and has it find its way anew.
    void Refit(Walker& walker);

    /// The corners of the shortest way over the mesh from `from` to as near `to` as it comes, both ends among them.
    /// Only `from` where the mesh is too far.
    std::vector<Vec3> Way(Vec3 from, Vec3 to);

    /// Returns whether anyone may have moved. A crowd at rest does not call the library.
    bool Step(std::span<Walker* const> walkers, float seconds);

private:
    static constexpr int kMaxPathPolygons = 255;  ///< What a crowd agent's corridor holds.

    struct Spot {
        dtPolyRef polygon;
        Vec3 point;
    };

    /// The polygons of the shortest way from `start` to as near `destination` as it comes, and where it ends.
    struct Route {
        std::array<dtPolyRef, kMaxPathPolygons> polygons;
        int count;
        Vec3 end;
        bool isPartial;  ///< It stops short of the destination.
    };

    std::optional<Spot> Nearest(Vec3 point, float reach) const;
    Route Search(const Spot& start, Vec3 destination);
    void Plan(Walker& walker, dtCrowdAgent& agent);
    float RemainingWay(const dtCrowdAgent& agent);
    void Guide(Walker& walker, float seconds);
    void Walk(Walker& walker, dtCrowdAgent& agent, float seconds);
    void Steer(const Walker& walker, dtCrowdAgent& agent, float way);
    bool IsStuck(const Walker& walker, const dtCrowdAgent& agent, float way);
    bool MustDodge(const Walker& walker, const dtCrowdAgent& agent);
    bool MustStepBack(const Walker& walker, const dtCrowdAgent& agent);
    bool IsTaken(Vec3 spot, const dtCrowdAgent& agent);
    void Halt(Walker& walker, dtCrowdAgent& agent);
    void Resize(const Walker& walker, dtCrowdAgent& agent, float seconds);
    bool ReadBack(Walker& walker);
    void Wake();

    dtCrowd crowd_;
    dtNavMeshQuery query_;
    dtQueryFilter filter_;
    Stopwatch& libraryTime_;
    float awakeFor_ = 0;  ///< Seconds left in which standing walkers may still shuffle apart.
};
