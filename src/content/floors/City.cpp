/*
 * Lays out a fixed grid of city blocks far below the floors. Eight columns by ten rows make 80
 * blocks, yet these share seven meshes, cached by design number. A design decides the houses or
 * park and where the cars stand. Surfaces are mixed from the haze colour by Hazy, which is why
 * colours below come with a strength.
 */
#include "content/floors/City.h"

#include "content/props/PropKit.h"
#include "engine/core/NumberText.h"
#include "engine/render/MeshRenderer.h"

using namespace PropKit;

namespace {

// World units.
constexpr float kStreetLevel = -72;
// The pitch less the block's 40 leaves streets 12 wide.
constexpr float kBlockPitch = 52;
constexpr float kBlockSize = 40;
constexpr Vec2i kFirstBlock{-4, -1};
constexpr Vec2i kLastBlock{3, 8};
constexpr int kDesigns = 7;
constexpr float kStorey = 7;

/// Everything here is unlit and close to the haze, so that it never competes with the rooms.
MeshBuilder& Hazy(MeshBuilder& m, Color color, float strength) {
    // Strength 0 is pure haze and 1 the full colour, so distant parts use low values.
    return m.Glow(Lerp(kCityHaze, color, strength));
}

void HouseFront(MeshBuilder& m, float width, int storeys, float light) {
    const float height = static_cast<float>(storeys) * kStorey;
    Face(Hazy(m, Hex(0x4C5CA8), light), {0, height / 2, 0}, {width, height});
    for (int storey = 0; storey < storeys; ++storey) {
        for (int i = -1; i <= 1; ++i) {
            // The three columns give consecutive numbers, so exactly one window per storey is lit.
            // With 2 storeys it is the middle one below (0 + 0 + 2 + 1 = 3) and the right one
            // above (2 + 1 + 2 + 1 = 6).
            if ((storey * 2 + i + storeys + 1) % 3 != 0) continue;
            const Vec3 center{static_cast<float>(i) * width * 0.3F, (static_cast<float>(storey) + 0.5F) * kStorey,
                              -0.2F};
            Face(Hazy(m, kLitWindow, 0.42F), center, {width * 0.16F, 3.2F});
        }
    }
}

void House(MeshBuilder& m, Vec2 center, Vec2 size, int storeys) {
    const float height = static_cast<float>(storeys) * kStorey;
    m.Group({center.x, 0, center.y}, [&] {
        m.Group({0, 0, -size.y / 2}, [&] { HouseFront(m, size.x, storeys, 0.26F); });
        // The side walls take the depth as their width and are dimmer than the front, which gives
        // the house its form without lighting. There is no back wall.
        m.MirrorX(
            [&] { m.Group(At(size.x / 2, 0, 0).Turned(0, -90, 0), [&] { HouseFront(m, size.y, storeys, 0.1F); }); });
        Hazy(m, Hex(0x5A6CC0), 0.42F).Plane({0, height, 0}, size);
        // The roof layers rise by small steps so that they don't lie in one plane and flicker.
        Hazy(m, Hex(0x5A6CC0), 0.3F).Plane({0, height + 0.2F, 0}, size - 2.4F);
        Hazy(m, Hex(0x5A6CC0), 0.46F).Plane({size.x * 0.15F, height + 0.6F, size.y * 0.1F}, {4, 5});
    });
}

void Park(MeshBuilder& m) {
    Hazy(m, Hex(0x2F8F78), 0.2F).Plane({0, 0.3F, 0}, Vec2(kBlockSize - 4));
    Hazy(m, Hex(0x3FAF88), 0.3F).Sides(6).Around(5, [&] { m.Dome({10, 1, 4}, 4.6F); });
}

/// The streets south and west of a block, with a car on each.
void Streets(MeshBuilder& m, int design) {
    // Halfway between blocks: one ends at -20 and the next starts at -32, so the middle is -26.
    // Drawing only two sides keeps neighbours from doubling a street.
    const float street = -kBlockPitch / 2;
    // Designs 0 to 6 put the car from -15 to 15, within the block's length.
    const float car = static_cast<float>(design) * 5 - 15;
    Hazy(m, kWhite, 0.12F).Repeat(4, {10, 0, 0}, [&] { m.Plane({-15, 0, street}, {4, 0.6F}); });
    // Keeps the glow set for the dashes above.
    m.Repeat(4, {0, 0, 10}, [&] { m.Plane({street, 0, -15}, {0.6F, 4}); });
    Hazy(m, design % 2 == 0 ? kYellow : kRed, 0.4F).Plane({car, 1, street + 3}, {4.6F, 2.2F});
    Hazy(m, design % 3 == 0 ? kWhite : kTeal, 0.3F).Plane({street - 3, 1, -car}, {2.2F, 4.6F});
}

void Block(MeshBuilder& m, int design) {
    Hazy(m, Hex(0x4C5CA8), 0.16F).Plane({}, Vec2(kBlockSize));
    Streets(m, design);
    if (design == 0) {
        Park(m);
    } else if (design % 2 == 0) {
        // Designs 2, 4 and 6 give one house of 2, 3 and 4 storeys.
        House(m, {0, 0}, {30, 30}, 1 + design / 2);
    } else {
        // The two heights always add up to 6: design 1 gives 3 and 3, design 3 gives 2 and 4,
        // design 5 gives 4 and 2.
        House(m, {-9.5F, 0}, {16, 32}, 2 + design % 3);
        House(m, {9.5F, -4}, {16, 24}, 4 - design % 3);
    }
}

}  // namespace

void BuildCity(SceneObject& parent) {
    SceneObject& city = parent.AddChild("City", {0, kStreetLevel, 0});
    for (int row = kFirstBlock.y; row <= kLastBlock.y; ++row) {
        for (int column = kFirstBlock.x; column <= kLastBlock.x; ++column) {
            // Counting from the first block keeps the number from going negative. A step along a
            // row adds 3 and a step to the next row adds 2, modulo 7, so touching blocks, diagonal
            // ones included, never share a design.
            const int design = ((column - kFirstBlock.x) * 3 + (row - kFirstBlock.y) * 2) % kDesigns;
            const MeshPtr mesh =
                CachedMesh(Formatted("CityBlock/{}", design), [=](MeshBuilder& m) { Block(m, design); });
            AddMesh(city.AddChild("Block", Vec3(column, 0, row) * kBlockPitch), mesh).castShadows = false;
        }
    }
}
