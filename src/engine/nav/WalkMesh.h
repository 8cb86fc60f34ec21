#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourTileCache.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

#include "engine/nav/NavGeometry.h"

/// A baked navigation mesh out of which boxes can be cut and put back. Private to the engine.
class WalkMesh {
public:
    /// `geometry` must have some ground.
    explicit WalkMesh(const NavGeometry& geometry);

    /// Agents keep their distance from a cutout as from a wall. Returns what `Restore` takes.
    dtObstacleRef Cut(const NavCutout& cutout);
    void Restore(dtObstacleRef cutout);
    /// Rebuilds the tiles that were cut or restored.
    void Settle();

    dtNavMesh& Polygons() { return polygons_; }

private:
    void CountRequest();

    dtTileCacheAlloc allocator_;
    dtTileCache cache_;
    dtNavMesh polygons_;
    int requests_ = 0;  ///< Since the last `Settle`.
};
