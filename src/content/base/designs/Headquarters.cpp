/*
 * Builds a tower whose design differs at each level instead of only gaining separate parts.
 * StoreyOf is the single source of every storey's place and size, and walls, roofs and slabs all
 * derive from it. For each level, HeadquartersDesign pairs a rising recipe, the new storey with
 * its roof, with a standing recipe for the storeys below. The standing part leaves out their
 * flags, emblems and roof huts, since these belong to the top alone.
 */
#include "content/base/BaseProps.h"
#include "content/base/BuildingDesign.h"

using namespace BasePalette;
using namespace BaseProps;
using namespace Masonry;

// A blue and white tower that gains a storey with every level, and carries its roof up with it.

namespace {

constexpr int kLevels = 6;
constexpr float kStoreyHeight = 3.5F;
constexpr Block kLobby{{0, 0, 2.5F}, {21, 5, 14}};

/// The tower steps back after every second storey.
Block StoreyOf(int level) {
    if (level == 1) return kLobby;
    // The floor makes levels pair up: 2 and 3 have no setback, 4 and 5 have 2.4, and 6 has 4.8.
    // Level 5 thus starts 10.5 above the lobby's top and is 14.6 wide.
    const float setback = std::floor(static_cast<float>(level - 2) / 2) * 2.4F;
    const float height = static_cast<float>(level - 2) * kStoreyHeight;
    return {kLobby.Top() + Vec3(0, height, 0.5F), {17 - setback, kStoreyHeight, 11.5F - setback * 0.6F}};
}

void Lobby(MeshBuilder& m) {
    Walls(m, kLobby, kPlaster);
    Band(m, kLobby, 0.5F, 1, kNavy);
    Windows(m, kLobby, 2.8F, 7, 4, kNavy);
    Door(m, kLobby.Front(0, 0), {4.4F, 3.4F}, kGlass.Darker(0.2F));
    Solid(m, {kLobby.Front(0, 3.8F), {8, 0.6F, 6}}, kRoyal, 0.2F);
    m.MirrorX([&] {
        Drum(m, {3.3F, 0, -6.8F}, 0.35F, 3.8F, kPlaster);
        Solid(m, {{7.8F, 0, -6.2F}, {5.4F, 1.2F, 1.5F}}, kLeaf, 0.35F);
    });
    Solid(m, {{0, 0, -7.5F}, {4, 0.1F, 6}}, kRed);
}

void Storey(MeshBuilder& m, int level) {
    if (level == 1) return Lobby(m);
    const Block storey = StoreyOf(level);
    const bool isPenthouse = level == kLevels;
    Walls(m, storey, isPenthouse ? kNavy : kRoyal);
    Band(m, storey, kStoreyHeight - 0.25F, 0.48F, kPlaster);
    // From level 4 on the walls are narrower, so they get one window fewer across the front.
    Windows(m, storey, 1.8F, level < 4 ? 6 : 5, 3, isPenthouse ? kYellow : kPlaster);
}

void Roof(MeshBuilder& m, int level) {
    const Block storey = StoreyOf(level);
    const Vec3 half = storey.size / 2.0F;
    FlatRoof(m, storey, level == kLevels ? kYellow : kNavy);
    Emblem(m, storey.Front(0, storey.size.y + 1.7F) - kForward * 0.5F, 2);
    // Offsets are taken from the half size, so the hut and the flag keep to the back corners as
    // the tower narrows.
    m.Group(storey.Top(), [&] {
        Solid(m, {{2.6F - half.x, 0, half.z - 2.4F}, {3, 1.6F, 2.6F}}, kPaving, 0.2F);
        Drum(m, {2.6F - half.x, 1.6F, half.z - 2.4F}, 0.9F, 0.15F, kIron);
        Flag(m, {half.x - 2, 0, half.z - 2}, 6, kRoyal);
        if (level < kLevels) return;
        m.Sides(12).Gradient(kOrange, kYellow).Dome({0, 0.2F, 1}, 2.7F).Sides(6).Cone({0, 4.6F, 1}, 0.45F, 4);
    });
}

void StoreysBelow(MeshBuilder& m, int level) {
    for (int below = 1; below < level; ++below) {
        Storey(m, below);
        // Only a step leaves a ledge to cover: after levels 1, 3 and 5. Equal storeys, such as 2
        // and 3, meet without a slab.
        if (StoreyOf(below).size != StoreyOf(below + 1).size) FlatRoof(m, StoreyOf(below), kNavy);
    }
}

}  // namespace

BuildingDesign HeadquartersDesign() {
    BuildingDesign design(kLevels);
    for (int level = 1; level <= kLevels; ++level) {
        // The level is captured by value because the recipe is run after the loop variable is
        // gone.
        design[level - 1].rising = [level](MeshBuilder& m) {
            Storey(m, level);
            Roof(m, level);
        };
        if (level > 1) design[level - 1].standing = [level](MeshBuilder& m) { StoreysBelow(m, level); };
    }
    return design;
}
