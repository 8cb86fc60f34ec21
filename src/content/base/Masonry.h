#pragma once

#include "content/base/BasePalette.h"
#include "engine/render/MeshBuilder.h"

/// What the base's buildings are put together from. They are seen from the front (-z) and the right (+x) only.
namespace Masonry {

/// An upright box, given by the middle of its underside.
struct Block {
    Vec3 foot;
    Vec3 size;

    Vec3 Top() const { return foot + kUp * size.y; }
    /// On the front wall, `x` from its middle and `y` from its foot.
    Vec3 Front(float x, float y) const { return foot + Vec3(x, y, -size.z / 2); }
};

void Solid(MeshBuilder& m, const Block& block, Color color, float bevel = 0);
/// Shaded towards the ground.
void Walls(MeshBuilder& m, const Block& block, Color color);
/// A stripe around the walls, centred `y` above their foot.
void Band(MeshBuilder& m, const Block& block, float y, float height, Color color);
/// One row of windows, centred `y` above the foot.
void Windows(MeshBuilder& m, const Block& block, float y, int inFront, int atSide, Color frame);
/// `sill` is the middle of its threshold.
void Door(MeshBuilder& m, Vec3 sill, Vec2 size, Color color);
/// A deck inside a parapet.
void FlatRoof(MeshBuilder& m, const Block& block, Color parapet);
/// Its ridge runs along x.
void GableRoof(MeshBuilder& m, const Block& block, float rise, Color color);
/// An upright cylinder.
void Drum(MeshBuilder& m, Vec3 foot, float radius, float height, Color color);
/// Four braced legs that draw together from `footWidth` to `topWidth`.
void Lattice(MeshBuilder& m, Vec3 foot, float height, float footWidth, float topWidth, Color color);
/// The squad's star on a round plate, facing the front.
void Emblem(MeshBuilder& m, Vec3 centre, float radius);

}  // namespace Masonry
