#pragma once

#include <recastnavigation/DetourTileCache.h>
#include <recastnavigation/Recast.h>

#include "engine/nav/NavGeometry.h"

/// Turns triangles into the tiles of walkable cells from which a tile cache builds its mesh. Private to the engine.
class NavBaker {
public:
    /// `geometry` must have some ground, and outlive the baker.
    explicit NavBaker(const NavGeometry& geometry);

    dtTileCacheParams CacheParams() const;
    void Fill(dtTileCache& cache);

private:
    void AddTile(dtTileCache& cache, int x, int z);
    void Rasterize(rcHeightfield& field, const Triangle& triangle, unsigned char area);

    const NavGeometry& geometry_;
    rcContext context_{false};
    Vec3 low_;
    Vec3 high_;
    int tilesAlongX_;
    int tilesAlongZ_;
};
