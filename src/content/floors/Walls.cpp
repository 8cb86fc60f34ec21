/*
 * Builds the walls of one room as four sides, each of three separate pieces and a corner pillar.
 * AddWalls settles the heights, AddPiece places a piece with its collider, and WallModel shapes
 * and decorates it. Each side is built as if its wall lay towards +z and is then turned into
 * place, so -z is the face seen from the room. Meshes are cached by name, and the name must
 * therefore hold everything that changes their shape or colour.
 */
#include "content/floors/Walls.h"

#include "content/floors/FloorMeasures.h"
#include "content/floors/RoomPalette.h"
#include "content/props/PropKit.h"
#include "engine/core/NumberText.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"

using namespace FloorMeasures;
using namespace PropKit;

namespace {

// World units.
constexpr float kEndLength = kHalfRoom - kGapWidth / 2;
constexpr float kPillarWidth = 1.3F;
constexpr float kInnerFace = -kWallThickness / 2;
constexpr Color kCap = Hex(0xFFFDF6);

/// A wall's three pieces, from left to right as seen from inside.
enum class Piece { Left = -1, Middle = 0, Right = 1 };

float LengthOf(Piece piece) {
    return piece == Piece::Middle ? kGapWidth : kEndLength;
}

void Windows(MeshBuilder& m) {
    // Sill, frame, panes and glints each stand a little nearer the room than the wall. The panes
    // are 4.2 wide and 4.6 apart, so 0.4 of the frame shows between them.
    m.Paint(kCap).Box({0, 3.3F, kInnerFace - 0.2F}, {14.6F, 0.3F, 0.5F});
    Face(m, {0, 5.3F, kInnerFace - 0.03F}, {14.2F, 4});
    m.Repeat(3, {4.6F, 0, 0}, [&] {
        Face(m.Glow(Hex(0x7CC4F5)), {-4.6F, 5.3F, kInnerFace - 0.06F}, {4.2F, 3.3F});
        const float z = kInnerFace - 0.09F;
        m.Glow(Hex(0xC4E8FF)).Polygon({{-6.2F, 3.65F, z}, {-4.6F, 6.95F, z}, {-3.6F, 6.95F, z}, {-5.2F, 3.65F, z}});
    });
}

void Painting(MeshBuilder& m) {
    m.Paint(kDarkWood).Box({0, 5.7F, kInnerFace - 0.1F}, {4.4F, 3, 0.2F});
    Face(m.Paint(Hex(0xFFD98A)), {0, 5.7F, kInnerFace - 0.23F}, {3.8F, 2.4F});
    const float z = kInnerFace - 0.27F;
    m.Paint(kTeal).Polygon({{-1.9F, 4.5F, z}, {-0.6F, 6.3F, z}, {0.9F, 4.5F, z}});
    // The blue hill overlaps the teal one between x 0.2 and 0.9, and lies 0.02 nearer the room so
    // that it covers it.
    m.Paint(kBlue).Polygon({{0.2F, 4.5F, z - 0.02F}, {1.1F, 5.6F, z - 0.02F}, {1.9F, 4.5F, z - 0.02F}});
    Dot(m.Paint(kRed), {1, 6.3F, z}, 0.35F);
}

void Clock(MeshBuilder& m, Color rim) {
    Dot(m.Sides(12).Paint(rim), {0, 6, kInnerFace - 0.05F}, 1.3F);
    Dot(m.Paint(kPaper), {0, 6, kInnerFace - 0.1F}, 1.05F);
    // The hands show three o'clock: the long one points up, the short one to the right as seen
    // from inside.
    Face(m.Paint(kCharcoal), {0, 6.35F, kInnerFace - 0.15F}, {0.18F, 0.85F});
    Face(m, {0.25F, 6, kInnerFace - 0.15F}, {0.65F, 0.18F});
}

void WallModel(MeshBuilder& m, const RoomPalette& palette, Piece piece, float height) {
    // An end piece stops inside the corner's pillar.
    const float trimmed = piece == Piece::Middle ? 0 : kPillarWidth / 2;
    const float length = LengthOf(piece) - trimmed;
    // The piece loses its length at the pillar's end only. Moving it half of that towards the
    // middle keeps the other end flush with the gap: the left piece moves by +0.325, the right one
    // by -0.325.
    m.Group({-static_cast<float>(piece) * trimmed / 2, 0, 0}, [&] {
        m.Gradient(palette.wall.Darker(0.14F), palette.wall).Box({0, height / 2, 0}, {length, height, kWallThickness});
        // The cap juts out 0.2 on the room's side and is flush with the wall outside.
        m.Paint(kCap).Box({0, height + 0.1F, -0.1F}, {length, 0.3F, kWallThickness + 0.2F});
        Face(m.Paint(palette.trim), {0, 1, kInnerFace - 0.03F}, {length, 2});
        Face(m.Paint(palette.trim.Darker(0.25F)), {0, 0.22F, kInnerFace - 0.06F}, {length, 0.44F});
    });
    // Low walls stay bare, since the decorations hang up to 7.3 high.
    if (height < kTallWall) return;
    if (piece == Piece::Middle) Windows(m);
    if (piece == Piece::Left) Painting(m);
    if (piece == Piece::Right) Clock(m, palette.trim);
}

void AddPiece(SceneObject& side, RoomKind kind, Piece piece, float height) {
    const float x = static_cast<float>(piece) * (kHalfRoom - kEndLength / 2);
    SceneObject& wall = side.AddChild("Wall", {x, 0, kHalfRoom - kWallThickness / 2}).SetLayer("Obstacle");
    // The collider has the piece's full length, pillar end included, and the same height for low
    // and tall walls, so what can be walked through doesn't depend on how the wall looks.
    wall.Add<BoxCollider>(Vec3(LengthOf(piece), kBarrierHeight, kWallThickness), Vec3(0, kBarrierHeight / 2, 0));
    // The kind stands for the palette. Anything else that comes to affect WallModel must be added
    // here, or rooms will share the wrong mesh.
    const auto name = Formatted("Wall/{}/{}/{}", static_cast<int>(kind), static_cast<int>(piece), height);
    MeshRenderer& model =
        AddMesh(wall, CachedMesh(name, [&](MeshBuilder& m) { WallModel(m, PaletteOf(kind), piece, height); }));
    model.castShadows = height < kTallWall;  // A tall wall's shadow would cover a quarter of the room.
}

/// At the right end of a side.
void AddPillar(SceneObject& side, float wallHeight) {
    const MeshPtr mesh = CachedMesh(Formatted("Pillar/{}", wallHeight), [wallHeight](MeshBuilder& m) {
        const float height = wallHeight + 0.6F;
        m.Gradient(kCap.Darker(0.2F), kCap).Box({0, height / 2, 0}, {kPillarWidth, height, kPillarWidth});
    });
    // The pillar sticks out 0.02 beyond the walls' outer faces, which would otherwise lie in the
    // same plane and flicker.
    const float corner = kHalfRoom - kPillarWidth / 2 + 0.02F;
    MeshRenderer& pillar = AddModel(side, "Pillar", mesh);
    pillar.Object().SetLocalPosition({corner, 0, corner});
    pillar.castShadows = false;
}

}  // namespace

SceneObject& AddWalls(SceneObject& room, const FloorPlan& plan, const PlannedRoom& planned) {
    const auto heightOf = [&](Side side) {
        // Southern walls stay low even on the outside, because the cameras look in from there. A
        // wall between two rooms is low too.
        return side != Side::South && plan.IsOuterWall(planned.cell, side) ? kTallWall : kLowWall;
    };
    SceneObject& walls = room.AddChild("Sides");
    for (std::size_t i = 0; i < kSides.size(); ++i) {
        const Side side = kSides.at(i);
        SceneObject& object = walls.AddChild("Side").SetLocalRotation(Yaw(YawOf(side)));
        for (const Piece piece : {Piece::Left, Piece::Middle, Piece::Right}) {
            AddPiece(object, planned.kind, piece, heightOf(side));
        }
        // The pillar is shared with the next side and takes the taller of the two walls. This
        // relies on kSides running clockwise, so that the next entry is the wall to the right; the
        // remainder leads the last back to the first.
        AddPillar(object, std::max(heightOf(side), heightOf(kSides.at((i + 1) % kSides.size()))));
    }
    return walls;
}
