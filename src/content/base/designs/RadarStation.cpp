/*
 * Models the Radar Station as six levels, three of which carry a part that turns. A turning recipe
 * is modelled about its own origin, and turningAt then places it on top of the matching rising
 * recipe. The shared foot positions at the top of the file keep each mount and its turning part
 * together. Heights are stacked by hand, so a taller mount also needs a higher turningAt.
 */
#include "content/base/BaseProps.h"
#include "content/base/BuildingDesign.h"

using namespace BasePalette;
using namespace BaseProps;
using namespace Masonry;

// White and teal, bristling with aerials.

namespace {

constexpr Block kHut{{-3.6F, 0, -3.4F}, {14, 4.6F, 9}};
constexpr Vec3 kHutDish = kHut.foot + Vec3(-2.5F, 6.4F, 0);
constexpr Vec3 kTowerFoot{-7.6F, 0, 6};
constexpr Vec3 kGreatDishFoot{7.6F, 0, -3};

/// Tipped towards the sky, about its origin.
MeshRecipe Dish(float radius) {
    // The dish is modelled with a rim of radius 1 and then scaled, so 2.7 and 4.8 give the same
    // shape, feed and lamp included. The radius is captured by value, as the recipe outlives this
    // call.
    return [radius](MeshBuilder& m) {
        m.Group(Placement().Turned(40, 0, 0).Scaled(radius, radius, radius), [&] {
            // The profile goes out along the back to the rim at radius 1 and returns along the
            // inside, which gives the bowl its thickness.
            m.Sides(14).Paint(kPlaster).Lathe({}, {{0, -0.05F}, {0.6F, 0.08F}, {1, 0.38F}, {0.58F, 0.16F}, {0, 0.05F}});
            m.Paint(kTeal).Torus({0, 0.38F, 0}, 1, 0.05F);
            m.Sides(5).Paint(kSteel).Rod({}, {0, 0.9F, 0}, 0.04F).Glow(kRed).Sphere({0, 0.95F, 0}, 0.11F);
        });
    };
}

void ControlHut(MeshBuilder& m) {
    Walls(m, kHut, kPlaster);
    Band(m, kHut, 0.6F, 1.2F, kTeal);
    Windows(m, kHut, 2.9F, 5, 3, kTeal.Darker(0.3F));
    Door(m, kHut.Front(0, 0), {2.2F, 3.7F}, kTeal);
    FlatRoof(m, kHut, kTeal);
    // Centred 0.9 below the dish and 1.8 high, the stand reaches from the roof at 4.6 exactly to
    // the dish's pivot at 6.4.
    m.Paint(kSteel).Cone(kHutDish - kUp * 0.9F, 1.1F, 1.8F, 0.4F);
}

void Radome(MeshBuilder& m) {
    constexpr Vec3 kFoot{1.4F, 0, 6};
    m.Sides(10);
    Drum(m, kFoot, 3.6F, 5, kTeal);
    Drum(m, kFoot + kUp * 5.0F, 4, 0.6F, kIron);
    // The sphere's lowest point is at 4.2 - 0.2 = 4, below the collar's top at 5.6, so the ball
    // sits in the collar.
    m.Faceted().Paint(kPlaster).Sphere(kFoot + kUp * 8.2F, 4.2F);
}

void SolarPanels(MeshBuilder& m) {
    m.Repeat(2, kForward * 3.8F, [&] {
        m.Group(kHut.Top() + Vec3(3.8F, 0, -1.9F), [&] {
            Solid(m, {{}, {3, 1.2F, 0.5F}}, kSteel);
            m.Group(At(0, 1.4F, 0).Turned(-28, 0, 0), [&] {
                m.Paint(kPlaster).Box({}, {5, 0.2F, 3.2F});
                m.Gradient(kNavy, kRoyal).Repeat(3, kRight * 1.6F, [&] {
                    // The cells are as thick as their plate but raised by 0.05, so they show on
                    // its upper face only.
                    m.Box({-1.6F, 0.05F, 0}, {1.4F, 0.2F, 2.8F});
                });
            });
        });
    });
}

void Mast(MeshBuilder& m) {
    constexpr Vec3 kFoot{9, 0, 7.4F};
    for (int section = 0; section < 4; ++section) {
        const float step = static_cast<float>(section);
        // Each section's top width equals the next one's base, since both shrink by 0.9: 4.2 to
        // 3.3, then 3.3 to 2.4, and so on to 0.6 at a height of 16.
        Lattice(m, kFoot + kUp * (step * 4), 4, 4.2F - step * 0.9F, 3.3F - step * 0.9F,
                section % 2 == 0 ? kRed : kPlaster);
    }
    m.Sides(8).Paint(kPlaster).Cylinder(Placement(kFoot + Vec3(0, 11.5F, -1.2F)).AlongZ(), 1.1F, 0.7F);
    m.Sides(6).Glow(kRed).Sphere(kFoot + kUp * 16.5F, 0.6F);
}

void ControlTower(MeshBuilder& m) {
    m.Group(kTowerFoot, [&] {
        m.Sides(8).Faceted().Gradient(kPaving, kPlaster).Cone({0, 5, 0}, 2.6F, 10, 1.9F);
        Drum(m, {0, 10, 0}, 3.3F, 0.9F, kTeal);
        m.Gradient(kRoyal, kGlass).Cone({0, 12, 0}, 2.8F, 2.2F, 3.3F);
        // The cap ends at 14.1, which is the height that turningAt gives the scanner.
        m.Paint(kTeal).Cone({0, 13.6F, 0}, 3.7F, 1, 1.4F);
    });
}

void Scanner(MeshBuilder& m) {
    Solid(m, {{}, {0.5F, 0.8F, 0.5F}}, kIron);
    Solid(m, {{0, 0.8F, 0}, {4.6F, 0.9F, 0.5F}}, kOrange, 0.15F);
}

void GreatDishMount(MeshBuilder& m) {
    Solid(m, {kGreatDishFoot, {6.4F, 1.2F, 6.4F}}, kTeal, 0.3F);
    m.Sides(8).Gradient(kSteel, kPlaster).Cone(kGreatDishFoot + kUp * 4.3F, 2.4F, 6.4F, 0.9F);
}

}  // namespace

BuildingDesign RadarStationDesign() {
    return {{.rising = ControlHut, .turning = Dish(2.7F), .turningAt = kHutDish},
            {Radome},
            {SolarPanels},
            {Mast},
            {.rising = ControlTower, .turning = Scanner, .turningAt = kTowerFoot + kUp * 14.1F},
            {.rising = GreatDishMount, .turning = Dish(4.8F), .turningAt = kGreatDishFoot + kUp * 7.6F}};
}
