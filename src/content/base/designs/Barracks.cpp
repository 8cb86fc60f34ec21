/*
 * Models the Barracks as six mesh recipes, listed by BarracksDesign in the order of the building's
 * levels. The hall's block is shared at file scope, while the other parts keep their measures to
 * themselves. Positions are still tied together by plain numbers: the wing's back meets the hall's
 * front at z = 1, and the clock tower rises out of the hall's roof. A change to the hall therefore
 * has to be carried over to both.
 */
#include "content/base/BaseProps.h"
#include "content/base/BuildingDesign.h"

using namespace BasePalette;
using namespace BaseProps;
using namespace Masonry;

// Cream walls and red roofs about a drill yard.

namespace {

constexpr Block kHall{{-2, 0, 5}, {18, 5, 8}};

void Hall(MeshBuilder& m) {
    Walls(m, kHall, kCream);
    Band(m, kHall, 0.5F, 1, kWood);
    Windows(m, kHall, 3, 5, 2, kPlaster);
    Door(m, kHall.Front(0, 0), {2.6F, 3.8F}, kTile.Darker(0.25F));
    GableRoof(m, kHall, 3.3F, kTile);
    Solid(m, {kHall.Top() + Vec3(6, 1, 1), {1.4F, 3.2F, 1.4F}}, kCream.Darker(0.15F));
}

void Wing(MeshBuilder& m) {
    constexpr Block kWing{{-7.6F, 0, -4}, {6.6F, 4.4F, 10}};
    Walls(m, kWing, kCream);
    Band(m, kWing, 0.5F, 1, kWood);
    Windows(m, kWing, 2.7F, 2, 3, kPlaster);
    // The roof is built in a frame turned by a quarter, so that its ridge follows the wing's long
    // side. Width and depth are swapped to match: 6.6 by 10 becomes 10 by 6.6.
    m.Group(Placement(kWing.foot).Turned(0, 90, 0), [&] { GableRoof(m, {{}, {10, 4.4F, 6.6F}}, 2.7F, kTile); });
}

void ClockTower(MeshBuilder& m) {
    // The foot at 6 is one unit above the hall's walls, within the height of its roof, which hides
    // the tower's open start.
    constexpr Block kTower{{-2, 6, 4.6F}, {4.4F, 6, 4.4F}};
    Walls(m, kTower, kCream);
    Band(m, kTower, 5.8F, 0.5F, kPlaster);
    m.Paint(kTile).Taper(kTower.Top() + kUp * 1.6F, {5.4F, 3.2F, 5.4F}, {0.3F, 0.3F});
    m.Group(kTower.Front(0, 3.8F), [&] {
        // Disc, lit face and hands are 0.3, 0.4 and 0.5 deep about one centre, so each shows 0.05
        // in front of the last.
        m.Sides(12).Paint(kNavy).Cylinder(Placement().AlongZ(), 1.6F, 0.3F);
        m.Glow(kPlaster).Cylinder(Placement().AlongZ(), 1.3F, 0.4F);
        m.Paint(kIron).Box({0, 0.45F, 0}, {0.25F, 1.1F, 0.5F}).Box({0.35F, 0, 0}, {0.8F, 0.25F, 0.5F});
    });
}

void AssaultCourse(MeshBuilder& m) {
    Solid(m, {{7.4F, 0, -5}, {7.6F, 0.15F, 10}}, kSand);
    m.Repeat(3, kForward * 2.0F, [&] { m.Sides(8).Paint(kIron).Torus({5.4F, 0.45F, -8.4F}, 0.7F, 0.3F); });
    m.Repeat(3, kUp * 1.0F, [&] { Solid(m, {{5.6F, 0.1F, -1.6F}, {3.2F, 0.85F, 0.6F}}, kWood); });
    m.Group({9.2F, 0, -5}, [&] {
        m.Sides(4).Paint(kRoyal).MirrorX([&] {
            // One rod inside two mirrors gives all four posts.
            m.MirrorZ([&] { m.Rod({1, 0, 3.6F}, {1, 3.6F, 3.6F}, 0.22F); });
            m.Rod({1, 3.6F, -3.6F}, {1, 3.6F, 3.6F}, 0.22F);
        });
        m.Paint(kYellow).Repeat(5, kForward * 1.4F, [&] { m.Rod({-1, 3.6F, -2.8F}, {1, 3.6F, -2.8F}, 0.17F); });
    });
}

void WaterTower(MeshBuilder& m) {
    constexpr Vec3 kFoot{9.8F, 0, 7};
    Lattice(m, kFoot, 8, 3.8F, 2.8F, kWood.Darker(0.15F));
    m.Sides(12);
    Drum(m, kFoot + kUp * 8.0F, 2.6F, 3.6F, kPlaster);
    Drum(m, kFoot + kUp * 9.2F, 2.68F, 1.1F, kRoyal);
    // The cone's centre at 12.4 puts its base at 11.55, just inside the tank that ends at 11.6, so
    // no gap shows.
    m.Paint(kTile).Cone(kFoot + kUp * 12.4F, 3, 1.7F);
}

void Monument(MeshBuilder& m) {
    m.Group({-0.3F, 0, -6.4F}, [&] {
        Solid(m, {{}, {4.6F, 0.6F, 4.6F}}, kPlaster, 0.2F);
        Solid(m, {{}, {2.8F, 2.4F, 2.8F}}, kNavy, 0.2F);
        // The profile is pairs of radius and height; its last point drops from 4.2 to 3.6 at the
        // axis, which hollows the cup.
        m.Gradient(kOrange, kYellow)
            .Lathe({0, 2.4F, 0}, {{1.2F, 0}, {0.3F, 0.6F}, {0.3F, 1.4F}, {1.4F, 2.3F}, {1.7F, 4.2F}, {0, 3.6F}});
        m.Sides(8).MirrorX([&] { m.Torus(At(1.7F, 5.5F, 0).AlongZ(), 0.7F, 0.2F); });
    });
}

}  // namespace

BuildingDesign BarracksDesign() {
    return {{Hall}, {Wing}, {ClockTower}, {AssaultCourse}, {WaterTower}, {Monument}};
}
