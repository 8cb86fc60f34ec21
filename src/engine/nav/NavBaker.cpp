/*
 * Cuts the ground's bounding box into square tiles and runs each through Recast: triangles become
 * columns of cells, cells with too little headroom or too near a wall or edge are dropped, and the
 * rest is split into layers for the tile cache. The constructor fixes the grid, `CacheParams`
 * describes it and `Fill` walks it, so the cache must be initialised with those parameters before
 * it is filled. A Recast or Detour step that reports failure ends the bake with an exception.
 */
#include "engine/nav/NavBaker.h"

#include <recastnavigation/DetourTileCacheBuilder.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

namespace {

constexpr float kCellSize = 0.5F;
constexpr float kCellHeight = 0.125F;
constexpr int kTileCells = 64;
constexpr float kTileSize = kTileCells * kCellSize;
// A radius of 1, a height of 4 and a climb of 0.5 divide evenly, into 2, 32 and 4 cells. The casts
// cut fractions off: a radius of 1.2 would still erode only 2 cells.
constexpr int kRadiusCells = static_cast<int>(NavBody::kRadius / kCellSize);
constexpr int kHeightCells = static_cast<int>(NavBody::kHeight / kCellHeight);
constexpr int kClimbCells = static_cast<int>(NavBody::kClimb / kCellHeight);
constexpr int kBorderCells = kRadiusCells + 1;  ///< A tile must see the walls that erode it from next door.
constexpr int kFieldCells = kTileCells + 2 * kBorderCells;
constexpr float kEdgeErrorCells = 1;
constexpr int kLayersPerTile = 4;
constexpr int kMaxCutouts = 512;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the navigation mesh could not be baked");
}

bool IsLevel(const Triangle& triangle) {
    const Vec3 normal = glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
    // Compares the normal's slant with the cosine of the steepest slope. Winding does not matter,
    // and a triangle without area fails, since 0 is not greater than 0.
    return std::abs(normal.y) > glm::length(normal) * std::cos(glm::radians(NavBody::kMaxSlope));
}

void AddLayer(dtTileCache& cache, const rcHeightfieldLayer& layer, int x, int z, int index) {
    dtTileCacheLayerHeader header{};
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = x;
    header.ty = z;
    header.tlayer = index;
    rcVcopy(header.bmin, layer.bmin);
    rcVcopy(header.bmax, layer.bmax);
    header.hmin = static_cast<unsigned short>(layer.hmin);
    header.hmax = static_cast<unsigned short>(layer.hmax);
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);
    header.minx = static_cast<unsigned char>(layer.minx);
    header.maxx = static_cast<unsigned char>(layer.maxx);
    header.miny = static_cast<unsigned char>(layer.miny);
    header.maxy = static_cast<unsigned char>(layer.maxy);

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtStatusSucceed(
        dtBuildTileCacheLayer(cache.getCompressor(), &header, layer.heights, layer.areas, layer.cons, &data, &size)));
    const bool added = dtStatusSucceed(cache.addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr));
    // The cache owns the data only once it has accepted the tile, so after a refusal it is freed
    // here, before `Require` throws.
    if (!added) dtFree(data);
    Require(added);
}

}  // namespace

NavBaker::NavBaker(const NavGeometry& geometry)
    : geometry_(geometry), low_(std::numeric_limits<float>::max()), high_(-low_) {
    for (const Triangle& triangle : geometry.ground) {
        for (const Vec3& corner : triangle) {
            low_ = glm::min(low_, corner);
            high_ = glm::max(high_, corner);
        }
    }
    low_ = glm::floor(low_) - 1.0F;
    // Leaves room above the highest ground, so that walls and ceilings over it still fall inside
    // the field and count against its headroom.
    high_.y += 2 * NavBody::kHeight;
    tilesAlongX_ = static_cast<int>(std::ceil((high_.x - low_.x) / kTileSize));
    tilesAlongZ_ = static_cast<int>(std::ceil((high_.z - low_.z) / kTileSize));
}

dtTileCacheParams NavBaker::CacheParams() const {
    return {.orig = {low_.x, low_.y, low_.z},
            .cs = kCellSize,
            .ch = kCellHeight,
            .width = kTileCells,
            .height = kTileCells,
            .walkableHeight = NavBody::kHeight,
            .walkableRadius = NavBody::kRadius,
            .walkableClimb = NavBody::kClimb,
            .maxSimplificationError = kEdgeErrorCells,
            .maxTiles = tilesAlongX_ * tilesAlongZ_ * kLayersPerTile,
            .maxObstacles = kMaxCutouts};
}

void NavBaker::Fill(dtTileCache& cache) {
    for (int z = 0; z < tilesAlongZ_; ++z) {
        for (int x = 0; x < tilesAlongX_; ++x) AddTile(cache, x, z);
    }
}

void NavBaker::AddTile(dtTileCache& cache, int x, int z) {
    // The field starts three cells before the tile and ends three after it. Tile 1 covers 32 to 64
    // units from `low_`, its field 30.5 to 65.5.
    const Vec3 low = low_ + Vec3(x * kTileCells - kBorderCells, 0, z * kTileCells - kBorderCells) * kCellSize;
    const Vec3 high(low.x + kFieldCells * kCellSize, high_.y, low.z + kFieldCells * kCellSize);
    rcHeightfield field;
    Require(rcCreateHeightfield(&context_, field, kFieldCells, kFieldCells, &low.x, &high.x, kCellSize, kCellHeight));
    for (const Triangle& ground : geometry_.ground) {
        if (IsLevel(ground)) Rasterize(field, ground, RC_WALKABLE_AREA);
    }
    if (rcGetHeightFieldSpanCount(&context_, field) == 0) return;
    // Walls must be in before the headroom filter, since a low ceiling makes the floor under it
    // unwalkable.
    for (const Triangle& wall : geometry_.walls) Rasterize(field, wall, RC_NULL_AREA);
    rcFilterWalkableLowHeightSpans(&context_, kHeightCells, field);

    rcCompactHeightfield cells;
    Require(rcBuildCompactHeightfield(&context_, kHeightCells, kClimbCells, field, cells));
    // Erosion needs the border cells, which the layers then leave out, so that neighbouring tiles
    // do not overlap.
    Require(rcErodeWalkableArea(&context_, kRadiusCells, cells));
    rcHeightfieldLayerSet layers;
    Require(rcBuildHeightfieldLayers(&context_, cells, kBorderCells, kHeightCells, layers));
    for (int i = 0; i < layers.nlayers; ++i) AddLayer(cache, layers.layers[i], x, z, i);
}

void NavBaker::Rasterize(rcHeightfield& field, const Triangle& triangle, unsigned char area) {
    // Recast rounds heights up. Sunk by half a cell they round to the nearest, and feet stay on the floor.
    const Vec3 sink(0, kCellHeight / 2, 0);
    // A surface 10.3 cells up is sunk to 9.8 and rounds up to 10; one at 10.7 is sunk to 10.2 and
    // ends at 11.
    const Triangle sunk{triangle[0] - sink, triangle[1] - sink, triangle[2] - sink};
    Require(rcRasterizeTriangle(&context_, &sunk[0].x, &sunk[1].x, &sunk[2].x, area, field));
}
