/*
 * Models small scenery and vehicles out of primitive shapes, in a frame whose origin is the point
 * where the prop meets the ground. Parts are stacked upward from y = 0 inside a group on the given
 * foot, so a turned or scaled placement carries the whole prop along. Cylinders, cones and boxes
 * are placed by their middle, whereas Solid and Drum take the underside. Colour and side count are
 * set on the builder before the shapes that use them, which makes the order of calls part of the
 * model.
 */
#include "content/base/BaseProps.h"

using namespace BasePalette;
using namespace Masonry;

namespace BaseProps {

namespace {

// One wheel mirrored across both axes gives four. The axle sits at the height of `radius`, so the
// tyres touch y = 0. A tyre 0.7 wide ends 0.35 from its middle, and the hub disc at 0.37 lies just
// outside that face; closer in, the tyre would hide it.
void Wheels(MeshBuilder& m, float halfTrack, float halfBase, float radius) {
    m.Sides(8).MirrorX([&] {
        m.MirrorZ([&] {
            m.Paint(kIron).Cylinder(At(halfTrack, radius, halfBase).AlongX(), radius, 0.7F);
            m.Paint(kPaving).Disc(At(halfTrack + 0.37F, radius, halfBase).AlongX(), radius / 2);
        });
    });
}

// `roof` is the top of the finished roof: 2.8 + 0.2 = 3 on the patrol car, 0.7 + 3.4 = 4.1 on the
// van. The two halves, 1.1 wide and 0.55 off the middle, meet at x = 0 and sink 0.025 into the
// roof.
void Beacons(MeshBuilder& m, Vec3 roof) {
    m.Glow(kRed).Box(roof + Vec3(-0.55F, 0.2F, 0), {1.1F, 0.45F, 0.6F});
    m.Glow(kGlass).Box(roof + Vec3(0.55F, 0.2F, 0), {1.1F, 0.45F, 0.6F});
}

void Headlights(MeshBuilder& m, Vec3 right) {
    m.Glow(kCream).MirrorX([&] { m.Box(right, {0.7F, 0.4F, 0.2F}); });
}

}  // namespace

void Tree(MeshBuilder& m, const Placement& foot, Color leaves) {
    m.Group(foot, [&] {
        m.Sides(4).Paint(kWood.Darker(0.2F)).Cylinder({0, 1.2F, 0}, 0.5F, 2.4F);
        m.Sides(7).Faceted().Gradient(leaves.Darker(0.15F), leaves.Lighter(0.18F)).Sphere({0, 4.2F, 0}, 2.7F);
    });
}

void Pine(MeshBuilder& m, const Placement& foot) {
    m.Group(foot, [&] {
        m.Sides(4).Paint(kWood.Darker(0.3F)).Cylinder({0, 0.8F, 0}, 0.45F, 1.6F);
        m.Sides(6).Faceted().Gradient(kPine, kPine.Lighter(0.22F));
        // The cones overlap, spanning 1.3 to 5.3, 3.6 to 7 and 5.7 to 8.5, so no gap shows between
        // the tiers.
        m.Cone({0, 3.3F, 0}, 2.8F, 4).Cone({0, 5.3F, 0}, 2.1F, 3.4F).Cone({0, 7.1F, 0}, 1.4F, 2.8F);
    });
}

void Bush(MeshBuilder& m, const Placement& foot) {
    m.Group(foot, [&] { m.Sides(6).Faceted().Paint(kLeaf).Dome({}, 1.4F).Dome({1.3F, 0, -0.4F}, 1); });
}

void Rock(MeshBuilder& m, const Placement& foot) {
    m.Group(foot, [&] { m.Sides(5).Faceted().Paint(kConcrete).Dome({}, 1.3F).Dome({1.2F, 0, -0.7F}, 0.7F); });
}

void Crates(MeshBuilder& m, const Placement& foot) {
    m.Group(foot, [&] {
        for (const Vec3& place : {Vec3(-1.05F, 0, 0), Vec3(1.05F, 0, 0.2F), Vec3(-0.2F, 1.8F, 0.1F)}) {
            Solid(m, {place, Vec3(1.8F)}, kWood.Lighter(0.15F));
            // The strap is 0.05 taller than the crate and stands out 0.05 at front and back, so
            // that its faces don't coincide with the wood.
            Solid(m, {place, {0.4F, 1.85F, 1.9F}}, kWood.Darker(0.2F));
        }
    });
}

void Barrel(MeshBuilder& m, Vec3 foot, Color color) {
    m.Group(foot, [&] {
        m.Sides(7);
        Drum(m, {}, 0.8F, 2, color);
        Drum(m, {0, 0.8F, 0}, 0.85F, 0.4F, kPlaster);
    });
}

void TrafficCone(MeshBuilder& m, Vec3 foot) {
    m.Group(foot, [&] {
        m.Sides(6).Paint(kOrange).Cone({0, 0.8F, 0}, 0.55F, 1.6F).Box({0, 0.1F, 0}, {1.3F, 0.2F, 1.3F});
    });
}

void StreetLamp(MeshBuilder& m, const Placement& foot) {
    m.Group(foot, [&] {
        m.Sides(4).Paint(kIron).Rod({}, {0, 6, 0}, 0.2F).Box({0.8F, 6, 0}, {2.2F, 0.3F, 0.6F});
        m.Glow(kCream).Box({1.3F, 5.7F, 0}, {1, 0.35F, 0.7F});
    });
}

void Flag(MeshBuilder& m, Vec3 foot, float height, Color color) {
    m.Group(foot, [&] {
        m.Sides(5).Paint(kPlaster).Rod({}, kUp * height, 0.15F).Paint(kYellow).Sphere(kUp * height, 0.35F);
        m.Paint(color).Extrude(kUp * (height - 0.4F), {{0, 0}, {3.2F, -0.1F}, {2.5F, -1}, {3.2F, -1.9F}, {0, -2}},
                               0.12F);
    });
}

void Tent(MeshBuilder& m, const Placement& foot, Color color) {
    m.Group(foot, [&] {
        m.Paint(color).Extrude({}, {{-3, 0}, {-2.6F, 1.8F}, {0, 3.8F}, {2.6F, 1.8F}, {3, 0}}, 6);
        m.Paint(kIron).Extrude({}, {{-1.1F, 0}, {0, 2.8F}, {1.1F, 0}}, 6.1F);
    });
}

void Container(MeshBuilder& m, const Placement& foot, Color color) {
    m.Group(foot, [&] {
        Solid(m, {{}, {8, 3.4F, 3.6F}}, color);
        // Six ribs from -3.8 in steps of 1.52 end at 3.8, symmetric about the middle.
        m.Repeat(6, kRight * 1.52F, [&] { Solid(m, {{-3.8F, 0, 0}, {0.5F, 3.5F, 3.8F}}, color.Darker(0.14F)); });
    });
}

void Watchtower(MeshBuilder& m, Vec3 foot) {
    Lattice(m, foot, 7, 4.4F, 3, kWood);
    m.Group(foot + kUp * 7.0F, [&] {
        Solid(m, {{}, {4.4F, 1.5F, 4.4F}}, kWood.Lighter(0.2F));
        Solid(m, {{}, {3.4F, 3.2F, 3.4F}}, kIron);
        m.Paint(kNavy).Taper({0, 4, 0}, {5.4F, 1.6F, 5.4F}, {0.4F, 0.4F});
    });
}

void PatrolCar(MeshBuilder& m, const Placement& foot) {
    m.Group(foot, [&] {
        Solid(m, {{0, 0.5F, 0}, {3.2F, 1.3F, 6.4F}}, kNavy, 0.3F);
        Solid(m, {{0, 0.7F, -0.2F}, {3.3F, 1.05F, 2.6F}}, kPlaster);
        m.Paint(kGlass).Taper({0, 2.3F, -0.3F}, {2.9F, 1, 3.8F}, {2.5F, 2.4F});
        Solid(m, {{0, 2.8F, -0.3F}, {2.6F, 0.2F, 2.5F}}, kPlaster);
        Beacons(m, {0, 3, -0.3F});
        Headlights(m, {1, 1.3F, 3.2F});
        Wheels(m, 1.4F, 2, 0.75F);
    });
}

void Van(MeshBuilder& m, const Placement& foot, Color color) {
    m.Group(foot, [&] {
        Solid(m, {{0, 0.7F, -1}, {3.6F, 3.4F, 5.6F}}, color, 0.3F);
        Solid(m, {{0, 0.7F, 2.6F}, {3.4F, 1.7F, 2.6F}}, color, 0.3F);
        Solid(m, {{0, 1.9F, -1}, {3.7F, 0.6F, 5.7F}}, kPlaster);
        m.Paint(kGlass).Taper({0, 3, 1.8F}, {3.2F, 1.3F, 2.6F}, {3, 1.2F});
        Beacons(m, {0, 4.1F, 1});
        Headlights(m, {1.1F, 1.7F, 3.9F});
        Wheels(m, 1.6F, 2.3F, 0.9F);
    });
}

void Tank(MeshBuilder& m, const Placement& foot) {
    m.Group(foot, [&] {
        m.MirrorX([&] { Solid(m, {{1.9F, 0, 0}, {1.3F, 1.6F, 7}}, kIron, 0.55F); });
        m.Paint(kOlive).Taper({0, 1.8F, 0}, {4.6F, 1.3F, 6.4F}, {4, 5});
        Solid(m, {{0, 2.4F, -0.4F}, {3.2F, 1.5F, 3.4F}}, kOlive.Lighter(0.15F), 0.45F);
        Drum(m, {0, 3.9F, -0.7F}, 0.8F, 0.3F, kYellow);
        // The muzzle lies on the line of the gun, which climbs 0.5 over 4 units: at z = 4.6 that
        // gives 3.1 + 0.45 = 3.55. The gun starts at z = 1, inside the turret, whose front is at
        // 1.3.
        m.Sides(6).Paint(kIron).Rod({0, 3.1F, 1}, {0, 3.6F, 5}, 0.32F).Rod({0, 3.55F, 4.6F}, {0, 3.65F, 5.4F}, 0.48F);
    });
}

}  // namespace BaseProps
