/*
 * Builds the surroundings of the base as three cached meshes, ground, furnishings and woods, and
 * adds a looping patrol car and two guards. The flat layers of the ground lie a few hundredths
 * apart in height, because overlapping surfaces at one height would flicker. Random scatter comes
 * from fixed seeds, so the scenery can be repeated. The woods ask IsOpenGround before planting,
 * and that check holds its own list of clearings, which has to follow what the other functions
 * place.
 */
#include "content/base/Grounds.h"

#include "content/base/BaseLayout.h"
#include "content/base/BaseProps.h"
#include "content/units/Figures.h"
#include "engine/core/Random.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/CardIds.h"

using namespace BaseLayout;
using namespace BasePalette;
using namespace BaseProps;
using Masonry::Solid;

namespace {

constexpr float kRoadEnd = 190;
constexpr float kGateZ = -49;
constexpr Vec3 kPond{-49, 0, 30};
constexpr float kPondRadius = 9;
constexpr Vec3 kDepot{38, 0, -20};

/// A point given across and up the screen, on the ground.
Vec3 InView(float across, float up) {
    return Yaw(kViewYaw) * Vec3(across, 0, up);
}

void Lawn(MeshBuilder& m) {
    // In squares, because a mesh is shaded at its corners and the far corners of one great sheet would darken it.
    constexpr float kSquare = 30;
    constexpr int kSquares = 14;
    // Fourteen squares of 30 have their middles from -195 to 195, so the lawn reaches 210 each
    // way, past the road's end at 190.
    constexpr float kFirst = -kSquare * (kSquares - 1) / 2;
    m.Paint(kGrass).Repeat(kSquares, kRight * kSquare, [&] {
        m.Repeat(kSquares, kForward * kSquare, [&] { m.Plane({kFirst, 0, kFirst}, Vec2(kSquare)); });
    });
    RandomGenerator random(3);
    m.Sides(12).Paint(kGrass.Lighter(0.1F));
    for (int i = 0; i < 36; ++i) {
        // Drawn in a statement of its own: C++ leaves the order in which arguments are evaluated
        // open, and two draws in one call could swap.
        const float across = random.Range(-65.0F, 65.0F);
        const Vec3 place = InView(across, random.Range(-90.0F, 150.0F));
        m.Disc(place + kUp * 0.03F, random.Range(3.0F, 8.0F));
    }
    m.Group(Placement(kPond).Scaled(1, 1, 1.35F), [&] {
        m.Sides(18).Paint(kSand).Disc({0, 0.06F, 0}, kPondRadius + 1.4F).Paint(kWater).Disc({0, 0.09F, 0}, kPondRadius);
        m.Paint(kWater.Darker(0.1F)).Disc({0, 0.12F, 0}, kPondRadius * 0.65F);
        m.Sides(7).Paint(kLeaf).Disc({4, 0.15F, -3}, 0.9F).Disc({5.6F, 0.15F, -1}, 0.6F).Disc({3, 0.15F, 5}, 0.8F);
    });
}

void Road(MeshBuilder& m) {
    constexpr float kDashPitch = 7;
    m.Paint(kPaving).Plane({0, 0.06F, 0}, {kRoadWidth + 2, 2 * kRoadEnd});
    m.Paint(kAsphalt).Plane({0, 0.09F, 0}, {kRoadWidth, 2 * kRoadEnd});
    m.Paint(kPlaster).Repeat(50, kForward * kDashPitch, [&] { m.Plane({0, 0.12F, -152}, {0.45F, 3}); });
    m.Repeat(6, kRight * 1.5F, [&] { m.Plane({-3.75F, 0.13F, -15.5F}, {0.85F, 3.6F}); });
}

void Pavement(MeshBuilder& m, Vec3 centre, Vec2 size) {
    // The kerb is 0.5 wider all round and ends 0.05 below kKerb, so a `centre` at the height of
    // kKerb puts the paving just over it.
    Solid(m, {Flat(centre), {size.x + 1, kKerb - 0.05F, size.y + 1}}, kPlaster);
    m.Paint(kPaving).Plane(centre, size);
}

void Helipad(MeshBuilder& m) {
    Pavement(m, kHelipad, Vec2(22));
    m.Group(kHelipad, [&] {
        m.Sides(28).Paint(kSteel.Lighter(0.12F)).Disc({0, 0.03F, 0}, 10).Paint(kYellow).Ring({0, 0.06F, 0}, 8.4F, 9.2F);
        m.Paint(kPlaster).Plane({0, 0.06F, 0}, {4, 1.4F}).MirrorX([&] { m.Plane({2.6F, 0.06F, 0}, {1.4F, 8}); });
        m.Sides(6).Glow(kOrange).Around(4, [&] { m.Dome({9.6F, 0, 9.6F}, 0.6F); });
    });
}

void Paving(MeshBuilder& m) {
    for (const Vec3& plot : kPlots) Pavement(m, plot, kPlotSize);
    Pavement(m, kCage, Vec2(21));
    Helipad(m);
    Pavement(m, kCarPark, {20, 14});
    m.Paint(kAsphalt).Plane(kCarPark + kUp * 0.03F, {18, 12});
    // Lines at -3 and 3 part three bays, 6 wide, whose middles at -6, 0 and 6 are where
    // Furnishings parks the vehicles.
    m.Paint(kPlaster).Repeat(2, kRight * 6.0F, [&] { m.Plane(kCarPark + Vec3(-3, 0.06F, 1), {0.3F, 9}); });
}

void Gate(MeshBuilder& m) {
    const Masonry::Block booth{{-8.4F, 0, kGateZ + 4}, {4.4F, 4.2F, 4.4F}};
    Masonry::Walls(m, booth, kPlaster);
    Masonry::Windows(m, booth, 2.6F, 1, 1, kNavy);
    Solid(m, {booth.Top(), {5.6F, 0.7F, 5.6F}}, kRoyal, 0.2F);
    m.Group(At(-5.4F, 1.6F, kGateZ + 4).Turned(0, 0, 62), [&] {
        m.Paint(kPlaster).Box({4, 0, 0}, {8, 0.45F, 0.3F});
        m.Paint(kRed).Repeat(4, kRight * 2.0F, [&] { m.Box({1.5F, 0, 0}, {1, 0.5F, 0.35F}); });
    });
}

void Furnishings(MeshBuilder& m) {
    Gate(m);
    PatrolCar(m, Placement(kCarPark + Vec3(-6, 0, 1)).Turned(0, 180, 0));
    Van(m, Placement(kCarPark + Vec3(0, 0, 1)).Turned(0, 180, 0), kNavy);
    PatrolCar(m, Placement(kCarPark + Vec3(6, 0, 1)).Turned(0, 176, 0));
    for (const float z : {-13.8F, 13.5F, 40.5F}) StreetLamp(m, {-5.6F, 0, z});
    for (const float z : {-36.5F, -13.5F, 13.5F, 40.5F}) StreetLamp(m, At(5.6F, 0, z).Turned(0, 180, 0));

    // Taking off the height of the kerb brings the tower down to the lawn, as with the barrels
    // below.
    Watchtower(m, kCage + Vec3(15, -kKerb, 3));
    Container(m, Placement(kDepot).Turned(0, 90, 0), kRed);
    Container(m, Placement(kDepot + Vec3(4.4F, 0, 1)).Turned(0, 90, 0), kRoyal);
    Crates(m, kDepot + Vec3(0, 0, -8));
    Barrel(m, kHelipad + Vec3(-13.4F, -kKerb, 6), kRed);
    Barrel(m, kHelipad + Vec3(-13.2F, -kKerb, 4.1F), kYellow);
}

/// Whether something planted here keeps clear of everything built.
bool IsOpenGround(Vec3 point) {
    const auto isNear = [point](Vec3 centre, Vec2 reach) {
        return std::abs(point.x - centre.x) < reach.x && std::abs(point.z - centre.z) < reach.y;
    };
    const auto isOnPlot = [&](Vec3 plot) { return isNear(plot, kPlotSize / 2.0F + 4.0F); };
    // Reaches are half extents and include what stands beside a place: 19 at the cage covers the
    // watchtower, which is 15 off the middle with a roof 2.7 to the side. Along the road, a full
    // road width from the middle leaves half a width of verge.
    return std::abs(point.x) > kRoadWidth && std::ranges::none_of(kPlots, isOnPlot) && !isNear(kHelipad, {17, 19}) &&
           !isNear(kCage, {19, 17}) && !isNear(kCarPark, {13, 11}) && !isNear(kPond, {12, 16}) &&
           !isNear(kDepot, {9, 12}) && !isNear({-8, 0, kGateZ}, {7, 9});
}

// The thresholds are cumulative: 38 in 100 are pines, 28 trees in kLeaf, 8 trees in the second
// colour, 18 bushes and 8 rocks. A draw of 0.7, for example, fails the first two tests and gives a
// tree in the second colour.
void Plant(MeshBuilder& m, Vec3 place, RandomGenerator& random) {
    const float size = random.Range(0.85F, 1.3F);
    const Placement foot = Placement(place).Turned(0, random.Range(0.0F, 360.0F), 0).Scaled(size, size, size);
    const float kind = random.Value();
    if (kind < 0.38F) return Pine(m, foot);
    if (kind < 0.66F) return Tree(m, foot, kLeaf);
    if (kind < 0.74F) return Tree(m, foot, Hex(0xF2B63C));
    if (kind < 0.92F) return Bush(m, foot);
    Rock(m, foot);
}

/// Covers what the tallest and the widest screens show.
void Woods(MeshBuilder& m) {
    constexpr int kPitch = 11;
    RandomGenerator random(11);
    for (int up = -88; up < 150; up += kPitch) {
        for (int across = -60; across <= 61; across += kPitch) {
            // Spots are moved by at most 4.5 on a grid of 11, so neighbours stay at least 2 apart.
            const Vec2 spot = Vec2(across, up) + random.InsideUnitCircle() * 4.5F;
            const Vec3 place = InView(spot.x, spot.y);
            // The draw comes before the ground test, so it is made at each spot whatever the
            // ground is. Plant draws three more, so a new clearing still alters the woods after
            // it.
            if (random.Value() < 0.7F && IsOpenGround(place)) Plant(m, place, random);
        }
    }
}

void AddPatrol(SceneObject& root) {
    constexpr float kTripSeconds = 20;
    const MeshPtr mesh = CachedMesh("Base/Patrol", [](MeshBuilder& m) { PatrolCar(m, Placement().Turned(0, 180, 0)); });
    SceneObject& car = AddModel(root, "Patrol", mesh).Object().SetLocalPosition({-kRoadWidth / 4, 0.1F, 0});
    // 260 units in 20 seconds make 13 a second. Linear, because easing would slow the car at the
    // ends of the trip.
    AddFeedback(car).Move(car, kForward * 140.0F, kForward * -120.0F, kTripSeconds, Ease::Linear).Loop().Autoplay();
}

void AddGuard(SceneObject& root, int cardId, Vec3 place, float heading) {
    AddSoldierFigure(root.AddChild("Guard", place).SetLocalRotation(Yaw(heading)).SetLocalScale(kFigureScale), cardId);
}

}  // namespace

void BuildGrounds(SceneObject& root) {
    const auto ground = [](MeshBuilder& m) {
        Lawn(m);
        Road(m);
        Paving(m);
    };
    AddModel(root, "Ground", CachedMesh("Base/Ground", ground)).castShadows = false;
    AddModel(root, "Furnishings", CachedMesh("Base/Furnishings", Furnishings));
    AddModel(root, "Woods", CachedMesh("Base/Woods", Woods));
    AddPatrol(root);
    AddGuard(root, CardIds::kShield, kHelipad + Vec3(5.5F, 0, -9.5F), 150);
    AddGuard(root, CardIds::kAssault, kHelipad + Vec3(9, 0, -7), 175);
}
