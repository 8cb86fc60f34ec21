/*
 * Builds the outside of the tower below a floor, one mesh for each cell of the plan's rectangle. A
 * cell with a room gets fronts that start at the floor; a cell without one gets a roof a storey
 * lower, with fronts below it. Column decides how far down each side can be seen, and the fronts
 * fade storey by storey into the haze. All variety comes from a pattern number worked out from the
 * cell and the number of rooms, so the same plan gives the same tower.
 */
#include "content/floors/Tower.h"

#include "content/floors/City.h"
#include "content/floors/FloorMeasures.h"
#include "content/floors/FloorPlan.h"
#include "content/props/PropKit.h"
#include "engine/render/MeshRenderer.h"

using namespace FloorMeasures;
using namespace PropKit;

namespace {

constexpr float kStorey = 12;  ///< World units.
/// Those that can be made out. Below them the tower is lost in the haze.
constexpr int kStoreys = 8;
/// Enough to reach the street from the highest floor.
constexpr float kDepth = 156;
constexpr int kWindowsAcross = 4;
constexpr Color kRoof = Hex(0x39426F);
constexpr Color kRoofGear = Hex(0x59659A);

struct Cladding {
    Color wall;
    Color ledge;
    Vec2 window;
};

// The rows follow the order of Facade, whose value is the index. A facade without a row makes at()
// throw.
constexpr Cladding CladdingOf(Facade facade) {
    constexpr std::array<Cladding, 4> kByFacade{{{Hex(0xA3574F), Hex(0xD8BBA6), {4.6F, 6}},
                                                 {Hex(0xB8976E), Hex(0xE3CFAE), {4, 7}},
                                                 {Hex(0x7D86A6), Hex(0xB7BFD6), {7, 4.6F}},
                                                 {Hex(0x3B6EA5), Hex(0x93BBDD), {8, 8}}}};
    return kByFacade.at(static_cast<std::size_t>(facade));
}

/// One room's width of one storey, facing -z. Unlit, since the haze that it sinks into is too.
void StoreyFront(MeshBuilder& m, const Cladding& cladding, int storey, float shade, int pattern) {
    // Runs from 0 at the top storey to 7/8 at the last, so that the plain haze below follows on
    // without a hard edge.
    const float haze = static_cast<float>(storey) / kStoreys;
    const auto paint = [&](Color color) -> MeshBuilder& { return m.Glow(Lerp(color, kCityHaze, haze)); };
    const float top = -static_cast<float>(storey) * kStorey;
    // The ledge takes the top 1.2 of the storey and the wall the other 10.8, whose middle is 6.6
    // below the top.
    const float middle = top - kStorey / 2 - 0.6F;

    Face(paint(cladding.ledge.Darker(shade)), {0, top - 0.6F, 0}, {kRoomSize, 1.2F});
    Face(paint(cladding.wall.Darker(shade)), {0, middle, 0}, {kRoomSize, kStorey - 1.2F});
    for (int i = 0; i < kWindowsAcross; ++i) {
        const float x = (static_cast<float>(i) + 0.5F) * kRoomSize / kWindowsAcross - kHalfRoom;
        // Scatters the lit windows without a random generator. For storey 0 and pattern 1 the four
        // sums are 5, 8, 11 and 14, which leave 5, 1, 4 and 0, so the second and fourth are lit.
        const bool isLit = (i * 3 + storey * storey + pattern * 5) % 7 < 2;
        Face(paint(isLit ? kLitWindow : Hex(0x27356B)), {x, middle, -0.1F}, cladding.window);
    }
}

/// The cameras stand in the south, and never see a north front.
void Fronts(MeshBuilder& m, const Cladding& cladding, int fromStorey, int toStorey, Side side, int pattern) {
    // A front faces -z. The extra half turn makes that point out of the given side, and the inner
    // group then moves the front out to the cell's edge.
    m.Group(At(0, 0, 0).Turned(0, YawOf(side) + 180, 0), [&] {
        m.Group({0, 0, -kHalfRoom}, [&] {
            for (int storey = fromStorey; storey < toStorey; ++storey) {
                StoreyFront(m, cladding, storey, side == Side::South ? 0.08F : 0.3F, pattern);
            }
            const float hazeTop = kStoreys * kStorey;
            // Only a front that goes all the way down gets the plain haze, from 96 to 156 below
            // the floor. A short one ends at a neighbour's roof.
            if (toStorey == kStoreys)
                Face(m.Glow(kCityHaze), {0, -(hazeTop + kDepth) / 2, 0}, {kRoomSize, kDepth - hazeTop});
        });
    });
}

void Coolers(MeshBuilder& m) {
    m.Repeat(3, {7.5F, 0, 0}, [&] {
        m.Paint(kRoofGear).Box({-8, 1.6F, -5}, {6, 3.2F, 6});
        m.Sides(10).Paint(kRoof.Darker(0.3F)).Disc({-8, 3.25F, -5}, 2.3F);
        // Two blades at right angles, 0.05 above the fan's disc.
        m.Paint(kRoofGear).Plane(At(-8, 3.3F, -5).Turned(0, 30, 0), {4.2F, 0.8F});
        m.Plane(At(-8, 3.3F, -5).Turned(0, 120, 0), {4.2F, 0.8F});
    });
    m.Paint(kRoofGear.Darker(0.15F)).Box({0, 0.8F, 6}, {24, 1.6F, 2.4F}).Box({7, 0.7F, 1.5F}, {2, 1.4F, 7});
}

void WaterTank(MeshBuilder& m) {
    m.Sides(10).Paint(Hex(0x6B5E86)).Cylinder({-4, 3.2F, -4}, 4.6F, 6.4F);
    m.Paint(kRoofGear).Cone({-4, 7.6F, -4}, 5.2F, 2.4F);
    m.Box({8, 1, -8}, {4, 2, 4}).Box({7, 1.5F, 6}, {7, 3, 5});
}

void Helipad(MeshBuilder& m) {
    m.Sides(20).Paint(kRoof.Darker(0.18F)).Disc({0, 0.1F, 0}, 12);
    m.Paint(Hex(0x9A8F6A)).Ring({0, 0.2F, 0}, 10, 10.8F);
    m.Paint(Hex(0x7B86B5)).Plane({0, 0.2F, 0}, {5, 1.6F});
    m.MirrorX([&] { m.Plane({3.2F, 0.2F, 0}, {1.6F, 10}); });
}

void SolarPanels(MeshBuilder& m) {
    m.Repeat(3, {0, 0, 9}, [&] {
        m.Paint(kRoofGear).Wedge({0, 1, -9}, {25, 2, 6});
        m.Paint(Hex(0x2D4A94)).Repeat(4, {6, 0, 0}, [&] {
            // The wedge rises 2 over a depth of 6, a slope of 18.4 degrees. The panels take the
            // same tilt and lie 0.1 above it; change the wedge and the angle must follow.
            m.Plane(At(-9, 1.1F, -9).Turned(-18.4F, 0, 0), {5.4F, 5.4F});
        });
    });
}

void Roof(MeshBuilder& m, int pattern) {
    constexpr std::array kGear{Coolers, WaterTank, SolarPanels, Coolers, Helipad};
    m.Paint(kRoof).Plane({}, Vec2(kRoomSize));
    // Coolers are listed twice and so come up for two remainders out of five.
    kGear.at(static_cast<std::size_t>(pattern) % kGear.size())(m);
}

void Parapet(MeshBuilder& m, Side side) {
    m.Group(At(0, 0, 0).Turned(0, YawOf(side), 0), [&] {
        m.Paint(kRoofGear).Box({0, 0.6F, kHalfRoom - 0.5F}, {kRoomSize, 1.2F, 1});
    });
}

/// The cells of a plan's rectangle.
struct Footprint {
    // Both corners start at cell (0, 0), so the rectangle takes in that cell whatever the plan
    // holds.
    Vec2i first{0};
    Vec2i last{0};

    explicit Footprint(const FloorPlan& plan) {
        for (const PlannedRoom& room : plan.rooms) {
            first = glm::min(first, room.cell);
            last = glm::max(last, room.cell);
        }
    }
    // Clamping leaves a cell unchanged only if it is inside already, with the edges included.
    bool Contains(Vec2i cell) const { return glm::clamp(cell, first, last) == cell; }
};

void Column(MeshBuilder& m, const FloorPlan& plan, const Footprint& footprint, Vec2i cell) {
    const Cladding cladding = CladdingOf(plan.facade);
    const bool isRoom = plan.RoomAt(cell) != nullptr;
    // For cell (1, 2) in a plan of 7 rooms this is 2 + 2 + 7 = 11, and 11 % 5 picks the water
    // tank.
    const int pattern = cell.x * 2 + cell.y + static_cast<int>(plan.rooms.size());
    if (!isRoom) m.Group({0, -kStorey, 0}, [&] { Roof(m, pattern); });
    for (const Side side : kSides) {
        const bool isEdge = !footprint.Contains(cell + StepTo(side));
        if (isEdge && !isRoom) m.Group({0, -kStorey, 0}, [&] { Parapet(m, side); });
        // This comes after the parapet, because a roof's northern parapet can be seen even though
        // the front under it can't.
        if (side == Side::North || !plan.IsOuterWall(cell, side)) continue;
        // At the rectangle's edge the front goes all the way down. Inside it, a room beside an
        // empty cell shows just storey 0, down to that cell's roof, and an empty cell gets the
        // range 1 to 1, which draws nothing.
        Fronts(m, cladding, isRoom ? 0 : 1, isEdge ? kStoreys : 1, side, pattern);
    }
}

}  // namespace

void AddTower(SceneObject& floor, const FloorPlan& plan) {
    const Footprint footprint(plan);
    SceneObject& tower = floor.AddChild("Tower");
    for (int row = footprint.first.y; row <= footprint.last.y; ++row) {
        for (int column = footprint.first.x; column <= footprint.last.x; ++column) {
            MeshBuilder m;
            Column(m, plan, footprint, {column, row});
            AddMesh(tower.AddChild("Column", CenterOf({column, row})), m.Build()).castShadows = false;
        }
    }
}
