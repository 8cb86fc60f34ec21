/*
 * Lays a room's floor as one flat mesh of coloured tiles, whose number and pattern depend on the
 * kind of room.
 */
#include "content/floors/Flooring.h"

#include "content/floors/FloorMeasures.h"
#include "content/floors/RoomPalette.h"
#include "engine/core/NumberText.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

using namespace FloorMeasures;

namespace {

/// How many tiles lie across a room, and along it.
Vec2i TilesOf(RoomKind kind) {
    switch (kind) {
        case RoomKind::Lounge: return {3, 18};
        case RoomKind::Store: return {4, 4};
        case RoomKind::Lab: return {10, 10};
        default: return {8, 8};
    }
}

/// Boards come in three shades, and tiles in a chequer of two.
float ShadeOf(RoomKind kind, int column, int row) {
    // Gives 0, 0.5 or 1. Row 0 begins 0, 0.5, 1 and row 1 begins 1, 0, 0.5; `row / 4` moves the
    // pattern one more step after each four rows.
    if (kind == RoomKind::Lounge) return static_cast<float>((column + row * 2 + row / 4) % 3) / 2;
    return static_cast<float>((column + row) % 2);
}

void LayTiles(MeshBuilder& m, RoomKind kind) {
    const RoomPalette palette = PaletteOf(kind);
    const Vec2i tiles = TilesOf(kind);
    const Vec2 size = kRoomSize / Vec2(tiles);
    for (int row = 0; row < tiles.y; ++row) {
        for (int column = 0; column < tiles.x; ++column) {
            // Tiles are counted from the south-west corner, while the mesh has its origin at the
            // room's centre.
            const Vec2 center = (Vec2(column, row) + 0.5F) * size - kHalfRoom;
            m.Paint(Lerp(palette.floor, palette.floorAlternate, ShadeOf(kind, column, row)));
            m.Plane({center.x, 0, center.y}, size);
        }
    }
}

}  // namespace

SceneObject& AddFlooring(SceneObject& room, RoomKind kind) {
    // The key names only the kind, as nothing else changes the mesh.
    const MeshPtr mesh =
        CachedMesh(Formatted("Flooring/{}", static_cast<int>(kind)), [kind](MeshBuilder& m) { LayTiles(m, kind); });
    MeshRenderer& flooring = AddModel(room, "Flooring", mesh);
    flooring.castShadows = false;
    flooring.isFloor = true;
    return flooring.Object();
}
