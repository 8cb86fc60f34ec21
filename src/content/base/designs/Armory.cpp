/*
 * Models the Armory as six mesh recipes, which ArmoryDesign returns in the order of the building's
 * levels. Each recipe draws into the MeshBuilder it is handed and keeps nothing between calls;
 * Vault and WarningStripes are helpers that the recipes share. Some recipes lean on each other's
 * coordinates: the chimneys stand on the workshop, and the tank stands under the gantry, so they
 * have to be moved together.
 */
#include "content/base/BaseProps.h"
#include "content/base/BuildingDesign.h"

using namespace BasePalette;
using namespace BaseProps;
using namespace Masonry;

// An olive hangar among workshops, with warning stripes.

namespace {

/// A half-round vault along z.
void Vault(MeshBuilder& m, Vec3 foot, Vec2 radii, float depth, Color color) {
    constexpr int kFacets = 10;
    std::vector<Vec2> outline;
    for (int i = 0; i <= kFacets; ++i) {
        // The angle runs from 0 to pi, and the negated cosine makes the outline go from left to
        // right: (-x, 0) at i = 0, the crown (0, y) at i = 5, (x, 0) at i = 10.
        const float angle = kPi * static_cast<float>(i) / kFacets;
        outline.push_back(Vec2(-std::cos(angle), std::sin(angle)) * radii);
    }
    m.Paint(color).Extrude(foot, outline, depth);
}

void WarningStripes(MeshBuilder& m, Vec3 centre, int stripes) {
    const float width = static_cast<float>(stripes) * 1.2F;
    m.Paint(kYellow).Box(centre, {width, 0.8F, 0.7F});
    m.Paint(kIron).Repeat(stripes, kRight * 1.2F, [&] {
        // Six stripes give a width of 7.2, so the first lies at -3 and the last at 3. Each is
        // slightly taller and deeper than the yellow bar, or its faces would coincide with the
        // bar's.
        m.Box(centre + kRight * (0.6F - width / 2), {0.55F, 0.82F, 0.75F});
    });
}

void Hangar(MeshBuilder& m) {
    m.Group({-4.6F, 0, 3.4F}, [&] {
        Vault(m, {}, {6.4F, 7}, 13, kOlive.Lighter(0.15F));
        // The ribs lie at z = -6.3, -2.1, 2.1 and 6.3, and their radii exceed the vault's by 0.3,
        // so they stand out from its skin.
        m.Repeat(4, kForward * 4.2F, [&] { Vault(m, {0, 0, -6.3F}, {6.7F, 7.3F}, 0.7F, kOlive.Darker(0.15F)); });
        Vault(m, {0, 0, -6.5F}, {5.9F, 6.5F}, 0.5F, kCream);
        m.Repeat(4, kUp * 0.95F, [&] { Solid(m, {{0, 0, -6.7F}, {6, 0.85F, 0.5F}}, kSteel); });
        WarningStripes(m, {0, 4.2F, -6.7F}, 6);
    });
}

void Workshop(MeshBuilder& m) {
    constexpr Block kShop{{7, 0, 4.6F}, {9, 5.5F, 10.5F}};
    Walls(m, kShop, kOrange);
    Band(m, kShop, 0.5F, 1, kIron);
    Windows(m, kShop, 3.3F, 3, 3, kIron);
    // A saw-tooth roof, with its skylights to the front.
    m.Repeat(3, kForward * 3.5F, [&] {
        // Three teeth, each 3.5 deep, cover the shop's depth of 10.5; the first is centred 3.5
        // before the middle.
        const Vec3 tooth = kShop.Top() + Vec3(0, 0.9F, -3.5F);
        m.Paint(kSteel).Wedge(Placement(tooth).Turned(0, 180, 0), {9.2F, 1.8F, 3.5F});
        m.Paint(kGlass).Box(tooth - kForward * 1.75F, {8.2F, 1.2F, 0.15F});
    });
}

void AmmunitionDump(MeshBuilder& m) {
    m.Group({-7.6F, 0, -8}, [&] {
        Solid(m, {{}, {8, 0.3F, 4.6F}}, kWood.Darker(0.25F));
        Crates(m, {-1.6F, 0.3F, 0.6F});
        m.Repeat(3, kRight * 1.15F, [&] {
            m.Sides(6)
                .Paint(kYellow)
                .Cylinder({1.1F, 1.5F, -0.6F}, 0.5F, 2.4F)
                .Paint(kRed)
                .Cone({1.1F, 3.3F, -0.6F}, 0.5F, 1.2F);
        });
    });
}

void Chimneys(MeshBuilder& m) {
    m.Repeat(2, {-3.4F, 0, 0}, [&] {
        // Rings 2 high start at 5.5, the height of the workshop's walls, and end at 13.5, where
        // the iron cap sits.
        for (int ring = 0; ring < 4; ++ring) {
            const float step = static_cast<float>(ring);
            Drum(m, {9.4F, 5.5F + step * 2, 8}, 1.3F - step * 0.08F, 2, ring % 2 == 0 ? kPlaster : kRed);
        }
        Drum(m, {9.4F, 13.5F, 8}, 0.8F, 0.1F, kIron);
    });
}

void Gantry(MeshBuilder& m) {
    m.Group({5.4F, 0, -5.4F}, [&] {
        m.MirrorX([&] { Lattice(m, {5, 0, 0}, 7.5F, 2, 1, kYellow); });
        // Ten stripes make a beam 12 long, which overhangs the legs at x = -5 and 5 by one unit
        // each.
        WarningStripes(m, {0, 7.8F, 0}, 10);
        Solid(m, {{1, 6.7F, 0}, {1.8F, 1.8F, 1.5F}}, kRed, 0.2F);
        m.Sides(4)
            .Paint(kIron)
            .Rod({1, 6.7F, 0}, {1, 5.4F, 0}, 0.12F)
            .Sides(8)
            .Torus(At(1, 5, 0).AlongZ(), 0.45F, 0.16F);
    });
}

void BattleTank(MeshBuilder& m) {
    Tank(m, At(5.4F, 0, -5.8F).Turned(0, 195, 0));
}

}  // namespace

BuildingDesign ArmoryDesign() {
    return {{Hangar}, {Workshop}, {AmmunitionDump}, {Chimneys}, {Gantry}, {BattleTank}};
}
