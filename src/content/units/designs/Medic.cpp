/*
 * Models a beret-wearing figure with a cross-marked backpack and a pistol, as functions that add
 * plain shapes to a MeshBuilder. Designs::Medic hands the part functions over in a FigureDesign
 * without calling them, while Beret, Pack and Pistol are drawn inside those parts through Group,
 * which places them. A colour set on the builder serves the shapes after it too, so the order of
 * calls matters.
 */
#include "content/units/designs/FigureKit.h"
#include "game/data/BondColors.h"

namespace {

using namespace FigureKit;

constexpr Color kTrim = BondColors::Of(CardIds::kMedic);
constexpr Color kHair = Hex(0xD9622B);
constexpr Color kCross = Hex(0x2FBF5F);
constexpr Vec3 kPistolAt{0.72F, 2.02F, 1.3F};
// Reaches just past the pistol's front face, at 0.32 + 1.05 / 2 = 0.845. The muzzle point is this
// far ahead of kPistolAt.
constexpr float kGunLength = 0.85F;

void Beret(MeshBuilder& m) {
    m.Sides(14).Paint(kTrim).Cylinder({}, 0.84F, 0.2F);
    // Each pair is a radius and a height, from the brim up; the last radius of 0 closes the crown.
    m.Dye().Lathe({0.1F, 0, 0}, {{0.7F, 0.06F}, {1.06F, 0.16F}, {1.14F, 0.3F}, {1, 0.46F}, {0.6F, 0.58F}, {0, 0.62F}});
    m.Sides(6).Cylinder({0.1F, 0.7F, 0}, 0.08F, 0.24F);
    m.Group(At(-0.3F, 0.5F, 0.8F).Turned(-52, -24, 0), [&] {
        m.Paint(kWhite).Sides(10).Cylinder(Placement().AlongZ(), 0.3F, 0.12F);
        Plus(m.Paint(kCross), {0, 0, 0.07F}, 0.4F);
    });
}

void Head(MeshBuilder& m) {
    Skull(m, kFairSkin);
    Eyes(m);
    Grin(m, 0.4F);
    m.MirrorX([&] { Spot(m.Paint(Hex(0xFF9F9A)), OnHead(38, -18), 0.13F, 0.09F); });
    Shell(m.Paint(kHair), 1.03F, -42, 20, 250, 180);
    Shell(m, 1, 20, 50);
    m.Group(At(0, 0.66F, -0.06F).Turned(-6, 0, -10), [&] { Beret(m); });
}

void Pack(MeshBuilder& m) {
    m.Paint(kWhite).Box({}, {1.7F, 1.55F, 1.15F}, 0.16F);
    m.Paint(kTrim).Box({0, 0.52F, 0}, {1.76F, 0.14F, 1.21F});
    // The pack is 1.15 deep, so its back face lies at -0.575 and this cross stands 0.01 clear of
    // it; surfaces in one plane would flicker. The crosses on the top and sides keep the same gap.
    Plus(m.Paint(kCross), At(0, -0.13F, -0.585F).Turned(0, 180, 0), 0.95F);
    Plus(m, At(0, 0.785F, -0.12F).Turned(-90, 0, 0), 0.62F);
    m.MirrorX([&] { Plus(m, At(0.86F, -0.1F, 0).Turned(0, 90, 0), 0.7F); });
}

void Body(MeshBuilder& m) {
    Trunk(m, kTrim, 0.92F);
    Patch(m.Paint(kTrim), {0, 1.8F, 0.53F}, 0.5F, 0.16F);
    m.Group({0, 1.6F, -1.12F}, [&] { Pack(m); });
}

void Pistol(MeshBuilder& m) {
    m.Paint(kSteel).Box({0, 0, 0.32F}, {0.28F, 0.32F, 1.05F}, 0.06F);
    m.Paint(kTrim).Box({0, 0.06F, 0.4F}, {0.31F, 0.24F, 0.36F});
    m.Paint(kGear).Box({0, -0.35F, 0}, {0.2F, 0.55F, 0.28F});
}

void LeftArm(MeshBuilder& m) {
    Arm(m.Dye(), {-0.7F, 1.92F, 0}, {-1, 1.5F, 0.1F}, {-0.9F, 1.35F, 0.6F}, kWhite, 0.2F);
}

void RightArm(MeshBuilder& m) {
    // The hand is placed relative to kPistolAt, so it stays on the grip if the pistol is moved.
    Arm(m.Dye(), {0.7F, 1.92F, 0}, {0.82F, 1.7F, 0.6F}, kPistolAt + Vec3(0, -0.3F, -0.05F), kWhite, 0.2F);
    m.Group(kPistolAt, [&] { Pistol(m); });
}

}  // namespace

FigureDesign Designs::Medic() {
    return {.name = "Medic",
            .head = Head,
            .body = Body,
            .leftArm = LeftArm,
            .rightArm = RightArm,
            .leg = UniformLeg,
            .size = 0.9F,
            .trim = kTrim,
            .muzzle = kPistolAt + Vec3(0, 0, kGunLength)};
}
