/*
 * Models the storeroom props and defines their designs. Crates, drums, cartons and pallets are
 * parts that take a placement or serve as a base, and the larger props are put together from them.
 * Loads are set at heights worked out from what carries them, so a change to a shelf, pallet or
 * fork must be carried over to the things on it. The sizes in the designs are written by hand and
 * do not follow the models.
 */
#include "content/props/PropKit.h"
#include "content/props/Props.h"

using namespace PropKit;

namespace {

void WoodenCrate(MeshBuilder& m, const Placement& foot, float size) {
    // Decorates the top face of a cube centred on the origin. The caller turns it to reach the
    // other faces.
    const auto brace = [&] {
        m.Paint(kWood.Darker(0.24F)).Plane({0, size / 2 + 0.02F, 0}, Vec2(size * 0.74F));
        // The panel's diagonal is 0.74 * 1.41 = 1.05 of the size, so a plank of 1.1 crosses it
        // from corner to corner.
        m.Paint(kWood).Plane(At(0, size / 2 + 0.05F, 0).Turned(0, 45, 0), {size * 0.16F, size * 1.1F});
    };
    m.Group(foot, [&] {
        // Lifts the origin to the cube's centre, since the brace and its turns count from there.
        m.Group({0, size / 2, 0}, [&] {
            m.Paint(kWood).Box({}, Vec3(size));
            brace();
            // A quarter turn about x tips the top's brace onto one side, and Around repeats it for
            // all four. The underside stays bare.
            m.Around(4, [&] { m.Group(At(0, 0, 0).Turned(90, 0, 0), brace); });
        });
    });
}

void Drum(MeshBuilder& m, const Placement& foot, Color color) {
    m.Group(foot, [&] {
        m.Sides(9).Gradient(color.Darker(0.2F), color).Cylinder({0, 1.3F, 0}, 1, 2.6F);
        // A paper band at radius 1.03, a little outside the drum's radius of 1, so that it is not
        // swallowed by the wall.
        m.Paint(kPaper).Lathe({}, {{1.03F, 1.1F}, {1.03F, 1.6F}});
        m.Paint(color.Darker(0.22F)).Disc({0, 2.62F, 0}, 0.8F);
        m.Sides(5).Paint(kSteel).Disc({0.35F, 2.65F, 0.1F}, 0.22F);
    });
}

void Pallet(MeshBuilder& m) {
    m.Paint(kDarkWood).Repeat(3, {1.8F, 0, 0}, [&] { Stand(m, {-1.8F, 0, 0}, {0.5F, 0.4F, 4}); });
    // The boards end at 0.4 + 0.2 = 0.6, which is where loads have to start.
    Stand(m.Paint(kWood), {0, 0.4F, 0}, {4.2F, 0.2F, 4});
}

void Rack(MeshBuilder& m) {
    Legs(m.Paint(kBlue), {3.3F, 1.1F}, 4.2F);
    // Shelves centred at 0.5 and 3.0 and 0.3 thick have their tops at 0.65 and 3.15. The goods
    // below stand at those two heights.
    m.Paint(kOrange).Repeat(2, {0, 2.5F, 0}, [&] { m.Box({0, 0.5F, 0}, {6.8F, 0.3F, 2.4F}); });
    Carton(m, {-1.9F, 0.65F, -0.2F}, {2, 1.6F, 2});
    Carton(m, {1.7F, 0.65F, -0.2F}, {2.4F, 1.3F, 2});
    Carton(m, At(-1.8F, 3.15F, 0).Turned(0, 8, 0), {2.2F, 1.7F, 1.9F});
    Carton(m, At(0.4F, 3.15F, 0).Turned(0, -12, 0), {1.4F, 1.1F, 1.5F});
    m.Sides(6).Paint(kTeal).Cylinder({2.3F, 3.8F, 0}, 0.65F, 1.3F);
}

void Crate(MeshBuilder& m) {
    WoodenCrate(m, {}, 2.9F);
}

void CrateStack(MeshBuilder& m) {
    WoodenCrate(m, {-1.5F, 0, 0}, 2.8F);
    WoodenCrate(m, At(1.55F, 0, 0).Turned(0, 6, 0), 2.8F);
    // Stands at 2.8, the height of the two crates under it.
    WoodenCrate(m, At(-0.5F, 2.8F, 0.1F).Turned(0, -14, 0), 2.2F);
}

void Parcel(MeshBuilder& m) {
    Carton(m, {}, {2, 1.8F, 2});
}

void Barrel(MeshBuilder& m) {
    Drum(m, {}, kRed);
}

void Barrels(MeshBuilder& m) {
    Drum(m, {-1.05F, 0, 0.9F}, kBlue);
    Drum(m, {1.05F, 0, 0.9F}, kYellow);
    // The back pair are 2.1 apart, and this one is about 2.08 from each. With a radius of 1.03 at
    // the bands, none of them touch.
    Drum(m, {0, 0, -0.9F}, kBlue);
}

void TrafficCone(MeshBuilder& m) {
    Stand(m.Paint(kOrange), {}, {1.4F, 0.2F, 1.4F});
    m.Sides(7).Cone({0, 1.1F, 0}, 0.58F, 1.8F, 0.1F);
    // At the band's foot, y = 0.925, the cone's radius is about 0.39 and the band's 0.42, so the
    // white stays outside the orange all the way up.
    m.Paint(kWhite).Cone({0, 1.15F, 0}, 0.42F, 0.45F, 0.3F);
}

void Forklift(MeshBuilder& m) {
    // Set back from the origin to balance the forks. The whole runs from -3.25 at the fork tips to
    // 3.15 at the rear wheels, which is the 6.4 in the design.
    m.Paint(kYellow).Box({0, 1.3F, 1.2F}, {3, 1.5F, 3.8F}, 0.25F);
    Stand(m.Paint(kCharcoal), {0, 2, 1.7F}, {1.5F, 1.1F, 0.5F});
    m.MirrorX([&] {
        m.Paint(kCharcoal).Sides(7).Repeat(2, {0, 0, 2.3F},
                                           [&] { m.Cylinder(At(1.45F, 0.75F, 0.1F).AlongX(), 0.75F, 0.6F); });
        Stand(m, {1.1F, 2, 2.3F}, {0.25F, 2.3F, 0.25F});
        Stand(m.Paint(kSlate), {0.9F, 0.2F, -0.85F}, {0.35F, 4.4F, 0.35F});
        m.Paint(kSteel).Box({0.9F, 0.4F, -2.1F}, {0.45F, 0.18F, 2.3F});
    });
    m.Paint(kYellow).Box({0, 4.35F, 0.9F}, {2.7F, 0.22F, 3.2F});
    m.Sides(5).Glow(kOrange).Dome({0, 4.45F, 1.8F}, 0.4F);
    // The forks' upper side is at 0.49, so the carton rests just on them.
    Carton(m, {0, 0.5F, -2.1F}, {2.4F, 1.6F, 1.9F});
}

void GoldPallet(MeshBuilder& m) {
    Pallet(m);
    const auto ingots = [&](int count, Vec3 first) {
        m.Repeat(count, {1.2F, 0, 0}, [&] { m.Taper(first, {1.1F, 0.6F, 1.6F}, {0.75F, 1.25F}); });
    };
    // Three ingots mirrored across z make six, from 0.6 to 1.2 high.
    m.Gradient(kOrange, kBrass.Lighter(0.25F)).MirrorZ([&] { ingots(3, {-1.2F, 0.9F, 0.9F}); });
    // Two more lie on the middle of that layer, shifted half a pitch to cover its joints.
    ingots(2, {-0.6F, 1.5F, 0});
}

void SackPallet(MeshBuilder& m) {
    Pallet(m);
    m.Paint(Hex(0xEFE3C2)).MirrorX([&] { m.Box({0.95F, 1.05F, 0}, {1.8F, 0.9F, 3.3F}, 0.38F); });
    // Begins at 1.45, slightly inside the lower sacks' top at 1.5, so the rounded edges show no
    // gap.
    m.Box(At(0, 1.9F, 0).Turned(0, 75, 0), {1.8F, 0.9F, 3.2F}, 0.38F);
    m.Paint(kGreen).Sides(6).Disc({0, 2.38F, 0}, 0.45F);
}

void Lockers(MeshBuilder& m) {
    Stand(m.Gradient(kSlate.Darker(0.2F), kSlate), {}, {6, 4.6F, 1.8F});
    // Four doors at a pitch of 1.45 from -2.175 end at 2.175, so the row is centred.
    m.Repeat(4, {1.45F, 0, 0}, [&] {
        Face(m.Paint(kBlue.Lighter(0.15F)), {-2.175F, 2.35F, -0.93F}, {1.28F, 4.1F});
        m.Paint(kCharcoal).Repeat(2, {0, 0.35F, 0}, [&] { Face(m, {-2.175F, 3.5F, -0.96F}, {0.8F, 0.14F}); });
        Face(m.Paint(kPaper), {-1.8F, 2.2F, -0.96F}, {0.16F, 0.6F});
    });
}

void GearCase(MeshBuilder& m) {
    Stand(m.Paint(Hex(0x5F8A56)), {}, {4, 1.7F, 2.4F}, 0.2F);
    // The straps are 0.06 higher and 0.08 deeper than the case, so they show on its top, front and
    // back.
    m.Paint(kCharcoal).MirrorX([&] { Stand(m, {1.2F, 0, 0}, {0.35F, 1.76F, 2.48F}); });
    m.Paint(kYellow).Sides(5).Disc({0, 1.73F, 0}, 0.55F);
}

}  // namespace

const PropDesign Props::kRack{"Rack", PropKind::Solid, {7, 4.8F, 2.6F}, kOrange, Rack};
const PropDesign Props::kCrate{"Crate", PropKind::Solid, {3, 2.8F, 3}, kWood, Crate};
const PropDesign Props::kCrateStack{"CrateStack", PropKind::Solid, {6, 4.6F, 3}, kWood, CrateStack};
const PropDesign Props::kParcel{"Parcel", PropKind::Sliding, {2, 1.9F, 2}, kCardboard, Parcel};
const PropDesign Props::kBarrel{"Barrel", PropKind::Sliding, {2, 2.6F, 2}, kRed, Barrel};
const PropDesign Props::kBarrels{"Barrels", PropKind::Solid, {4.2F, 2.6F, 3.8F}, kBlue, Barrels};
const PropDesign Props::kTrafficCone{"TrafficCone", PropKind::Sliding, {1.4F, 2, 1.4F}, kOrange, TrafficCone};
const PropDesign Props::kForklift{"Forklift", PropKind::Solid, {3.4F, 4.4F, 6.4F}, kYellow, Forklift};
const PropDesign Props::kGoldPallet{"GoldPallet", PropKind::Solid, {4.2F, 2, 4}, kBrass, GoldPallet};
const PropDesign Props::kSackPallet{"SackPallet", PropKind::Solid, {4.2F, 2.2F, 4}, kPaper, SackPallet};
const PropDesign Props::kLockers{"Lockers", PropKind::Solid, {6, 4.6F, 1.8F}, kBlue, Lockers};
const PropDesign Props::kGearCase{"GearCase", PropKind::Solid, {4, 1.8F, 2.4F}, kGreen, GearCase};
