/*
 * Keeps the baked layers in a tile cache and builds the Detour mesh from them, so that a cutout
 * costs a rebuild of the tiles it touches and not a new bake. `Cut` and `Restore` only queue
 * requests; the polygons are up to date after `Settle`, which callers run once after a batch.
 */
#include "engine/nav/WalkMesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/nav/NavBaker.h"

namespace {

constexpr int kMaxPolygonsPerTile = 1024;
/// The cache queues 64 tiles and silently drops the rest.
constexpr int kMaxQueuedRequests = 64 / DT_MAX_TOUCHED_TILES;
constexpr float kSquareTolerance = 0.5F;  ///< Degrees off a right angle.

/// A floor's tiles take a few hundred kilobytes: not worth packing.
struct PlainCopy : dtTileCacheCompressor {
    int maxCompressedSize(int size) override { return size; }

    dtStatus compress(const unsigned char* from, int size, unsigned char* to, int, int* written) override {
        std::copy_n(from, size, to);
        *written = size;
        return DT_SUCCESS;
    }

    dtStatus decompress(const unsigned char* from, int size, unsigned char* to, int room, int* written) override {
        // Copies no more than the output buffer holds, and `written` reports the shortened size.
        return compress(from, std::min(size, room), to, room, written);
    }
} plainCopy;

/// Queries pass over polygons that have no flag.
struct FlagEveryPolygon : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char*, unsigned short* flags) override {
        std::fill_n(flags, params->polyCount, 1);
    }
} flagEveryPolygon;

void Require(dtStatus status) {
    if (dtStatusFailed(status)) throw std::runtime_error("the navigation mesh could not be built");
}

}  // namespace

WalkMesh::WalkMesh(const NavGeometry& geometry) {
    NavBaker baker(geometry);
    const dtTileCacheParams grid = baker.CacheParams();
    const float tileSize = static_cast<float>(grid.width) * grid.cs;
    const dtNavMeshParams layout{
        {grid.orig[0], grid.orig[1], grid.orig[2]}, tileSize, tileSize, grid.maxTiles, kMaxPolygonsPerTile};
    // The cache keeps these pointers. The allocator is a member declared before it, and the other
    // two live as long as the program.
    Require(cache_.init(&grid, &allocator_, &plainCopy, &flagEveryPolygon));
    Require(polygons_.init(&layout));

    baker.Fill(cache_);
    for (int i = 0; i < cache_.getTileCount(); ++i) {
        const dtCompressedTile* tile = cache_.getTile(i);
        // Slots that were never filled have no header.
        if (tile->header) Require(cache_.buildNavMeshTile(cache_.getTileRef(tile), &polygons_));
    }
}

dtObstacleRef WalkMesh::Cut(const NavCutout& cutout) {
    // The mesh is already eroded for the agents' centres, so a box has to grow by the body's
    // radius to keep them as far off as a wall does.
    const Vec3 half = cutout.halfSize + Vec3(NavBody::kRadius, NavBody::kClimb, NavBody::kRadius);
    dtObstacleRef ref = 0;
    // A yaw of 270.2 leaves a remainder of 0.2 and counts as square; 45 does not. At 90 degrees a
    // half size of (2, 1, 3) turns into a reach of (3, 1, 2).
    if (std::abs(std::remainder(cutout.yaw, 90.0F)) < kSquareTolerance) {
        // An unturned box touches fewer tiles, since Detour bounds a turned one generously.
        const Vec3 reach = glm::abs(glm::angleAxis(glm::radians(cutout.yaw), Vec3(0, 1, 0)) * half);
        const Vec3 low = cutout.center - reach;
        const Vec3 high = cutout.center + reach;
        Require(cache_.addBoxObstacle(&low.x, &high.x, &ref));
    } else {
        Require(cache_.addBoxObstacle(&cutout.center.x, &half.x, glm::radians(cutout.yaw), &ref));
    }
    CountRequest();
    return ref;
}

void WalkMesh::Restore(dtObstacleRef cutout) {
    Require(cache_.removeObstacle(cutout));
    CountRequest();
}

void WalkMesh::CountRequest() {
    // Each request is counted as if it touched the greatest possible number of tiles, so the queue
    // is emptied before it can overflow.
    if (++requests_ == kMaxQueuedRequests) Settle();
}

void WalkMesh::Settle() {
    // One update rebuilds at most one tile, so it is repeated until the cache reports that nothing
    // is left.
    for (bool done = requests_ == 0; !done;) Require(cache_.update(0, &polygons_, &done));
    requests_ = 0;
}
