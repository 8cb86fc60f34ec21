/*
 * Turns blocks, given by the middle of their underside, into walls, roofs, windows and ornaments
 * made of builder primitives. The builder places boxes and cylinders by their own middle, so the
 * helpers raise them by half their height. Details that lie on a surface are made a little deeper
 * or wider than what is under them, so that they stand out and don't share a plane with it.
 */
#include "content/base/Masonry.h"

#include <array>

using namespace BasePalette;

namespace Masonry {

namespace {

/// Along x, on a wall at z = 0.
void WindowRow(MeshBuilder& m, float wallLength, int count, Color frame) {
    // A wall without windows is allowed, and the division below needs a count above zero.
    if (count == 0) return;
    const float pitch = wallLength / static_cast<float>(count);
    // A wall of 12 with 3 windows has a pitch of 4, so the middles are at -4, 0 and 4 and the
    // panes are 2.24 wide.
    const float first = (pitch - wallLength) / 2;
    const float width = pitch * 0.56F;
    m.Repeat(count, kRight * pitch, [&] {
        m.Paint(frame).Box({first, 0, 0}, {width + 0.4F, 2.1F, 0.2F});
        m.Gradient(kGlass.Darker(0.15F), kGlass.Lighter(0.5F)).Box({first, 0, 0}, {width, 1.7F, 0.3F});
    });
}

}  // namespace

void Solid(MeshBuilder& m, const Block& block, Color color, float bevel) {
    m.Paint(color).Box(block.foot + kUp * (block.size.y / 2), block.size, bevel);
}

void Walls(MeshBuilder& m, const Block& block, Color color) {
    m.Gradient(color.Darker(0.12F), color).Box(block.foot + kUp * (block.size.y / 2), block.size);
}

void Band(MeshBuilder& m, const Block& block, float y, float height, Color color) {
    m.Paint(color).Box(block.foot + kUp * y, {block.size.x + 0.3F, height, block.size.z + 0.3F});
}

void Windows(MeshBuilder& m, const Block& block, float y, int inFront, int atSide, Color frame) {
    m.Group(block.Front(0, y), [&] { WindowRow(m, block.size.x - 1, inFront, frame); });
    const Placement side = Placement(block.foot + Vec3(block.size.x / 2, y, 0)).Turned(0, 90, 0);
    m.Group(side, [&] { WindowRow(m, block.size.z - 1, atSide, frame); });
}

void Door(MeshBuilder& m, Vec3 sill, Vec2 size, Color color) {
    Solid(m, {sill, {size.x + 0.6F, size.y + 0.3F, 0.4F}}, kPlaster);
    Solid(m, {sill, {size.x, size.y, 0.55F}}, color);
    Solid(m, {sill, {size.x + 1.2F, 0.3F, 2}}, kConcrete);
}

void FlatRoof(MeshBuilder& m, const Block& block, Color parapet) {
    const Vec3 size = block.size;
    m.Group(block.Top(), [&] {
        Solid(m, {{}, {size.x, 0.2F, size.z}}, kConcrete.Lighter(0.2F));
        // The side pieces take the corners and the front and back ones fit between: on a deck 10
        // wide the sides cover 4.6 to 5.4, and the others, 9.2 long, end at 4.6.
        m.MirrorX([&] { Solid(m, {{size.x / 2, 0, 0}, {0.8F, 0.8F, size.z + 0.8F}}, parapet); });
        m.MirrorZ([&] { Solid(m, {{0, 0, size.z / 2}, {size.x - 0.8F, 0.8F, 0.8F}}, parapet); });
    });
}

void GableRoof(MeshBuilder& m, const Block& block, float rise, Color color) {
    constexpr int kCourses = 3;
    const Vec3 size(block.size.x + 1.2F, rise / kCourses, block.size.z + 1.4F);
    // Each course of tiles overlaps the one below.
    for (int i = 0; i < kCourses; ++i) {
        const float course = static_cast<float>(i);
        const float depth = size.z * (1 - course / kCourses);
        m.Gradient(color.Darker(0.1F), color.Lighter(0.12F));
        // A course starts 0.2 deeper than the top of the one below, which makes the overlap. With
        // size.z at 9, the depths go from 9.3 to 6.1, 6.3 to 3.1 and 3.3 to 0.1, where the ridge
        // piece covers the rest.
        m.Taper(block.Top() + kUp * (size.y * (course + 0.5F)), {size.x, size.y, depth + 0.3F},
                {size.x, depth - size.z / kCourses + 0.1F});
    }
    m.Paint(color.Darker(0.2F)).Box(block.Top() + kUp * rise, {size.x + 0.2F, 0.4F, 0.6F});
}

void Drum(MeshBuilder& m, Vec3 foot, float radius, float height, Color color) {
    m.Paint(color).Cylinder(foot + kUp * (height / 2), radius, height);
}

void Lattice(MeshBuilder& m, Vec3 foot, float height, float footWidth, float topWidth, Color color) {
    const float low = footWidth / 2;
    const float high = topWidth / 2;
    m.Group(foot, [&] {
        m.Paint(color).Sides(4).Around(4, [&] {
            m.Rod({low, 0, low}, {high, height, high}, 0.24F);
            m.Rod({-low, 0, low}, {high, height, high}, 0.14F);
            m.Rod({-high, height, high}, {high, height, high}, 0.16F);
        });
    });
}

void Emblem(MeshBuilder& m, Vec3 centre, float radius) {
    std::array<Vec2, 10> star;
    for (std::size_t i = 0; i < star.size(); ++i) {
        const float angle = Radians(36 * static_cast<float>(i));
        // Ten points 36 degrees apart alternate between tip and notch; the first is at angle 0,
        // straight up.
        star[i] = Vec2(std::sin(angle), std::cos(angle)) * radius * (i % 2 == 0 ? 0.8F : 0.36F);
    }
    m.Group(centre, [&] {
        m.Sides(14).Paint(kYellow).Cylinder(Placement().AlongZ(), radius * 1.12F, 0.4F);
        m.Paint(kNavy).Cylinder(Placement().AlongZ(), radius * 0.95F, 0.55F);
        m.Glow(kYellow).Extrude({}, star, 0.75F);
    });
}

}  // namespace Masonry
