/*
 * Models a figure in a gas mask with a tank on its back and a coil gun that ends in a flared,
 * glowing mouth. Designs::Suppressor passes the part functions on as values; fields it leaves out,
 * such as size and attack, keep the defaults of FigureDesign. Lens and Filter are built facing
 * along z, and Head stands them on the mask's surface through OnHead.
 */
#include "content/units/designs/FigureKit.h"
#include "game/data/BondColors.h"

namespace {

using namespace FigureKit;

constexpr Color kTrim = BondColors::Of(CardIds::kSuppressor);
constexpr float kGunLength = 1.75F;

void Lens(MeshBuilder& m) {
    m.Paint(kSteel).Cylinder(Placement().AlongZ(), 0.31F, 0.2F);
    // Starts on the ring's front face at 0.1. Halved along its axis, the dome is 0.12 high and
    // peaks at 0.22, which is where the white glint is placed.
    m.Glow(kTrim.Lighter(0.2F)).Dome(At(0, 0, 0.1F).AlongZ().Scaled(1, 0.5F, 1), 0.24F);
    Patch(m.Glow(kWhite), {0.07F, 0.08F, 0.22F}, 0.08F, 0.08F);
}

void Filter(MeshBuilder& m) {
    m.Paint(kTrim).Sides(8).Cylinder(Placement().AlongZ(), 0.3F, 0.5F);
    Spot(m.Paint(kGear), {0, 0, 0.26F}, 0.2F, 0.2F);
}

void Head(MeshBuilder& m) {
    // The mask replaces the skin-coloured skull used for a bare face. The sphere gets 12 sides,
    // and 10 are set again for what follows.
    m.Paint(kGunMetal).Sides(12).Sphere({}, kHead).Sides(10);
    m.MirrorX([&] {
        m.Group(OnHead(24, 4), [&] { Lens(m); });
        m.Group(OnHead(48, -28, 1.05F), [&] { Filter(m); });
    });
    m.Group(OnHead(0, -26), [&] { m.Paint(kGear).Sides(8).Cone(At(0, 0, 0.1F).AlongZ(), 0.36F, 0.45F, 0.22F); });
    Shell(m.Dye(), 1, 28, 90);
    Shell(m, 1, -30, 28, 220, 180);
    Crest(m.Paint(kTrim), 1.04F);
}

void Tank(MeshBuilder& m) {
    m.Paint(kTrim).Capsule({}, 0.56F, 2.1F);
    m.Paint(kGear).Cylinder({0, -0.15F, 0}, 0.6F, 0.26F);
    // The capsule's top is at 1.05, so the valve stem, from 0.97 to 1.27, is rooted in it and
    // meets the wheel above.
    m.Paint(kSteel).Sides(6).Cylinder({0, 1.12F, 0}, 0.14F, 0.3F).Cylinder({0, 1.3F, 0}, 0.28F, 0.1F);
}

void Body(MeshBuilder& m) {
    Trunk(m, kTrim, 1.05F);
    m.Group(At(0, 1.95F, -1.25F).Turned(-14, 0, 0), [&] { Tank(m); });
    // Bridges the space between the trunk and the tank, which would otherwise float.
    m.Paint(kGear).Box({0, 1.6F, -0.65F}, {0.7F, 0.7F, 0.4F});
}

void CoilGun(MeshBuilder& m) {
    m.Paint(kGunMetal).Box({0, 0, -0.05F}, {0.5F, 0.56F, 0.8F}, 0.1F);
    Barrel(m.Paint(kGear), 0.3F, 1.4F, 0.22F);
    // Coils begin at 0.5, 0.8 and 1.1 along the barrel, which must reach beyond the last one's end
    // at 1.23.
    m.Repeat(3, {0, 0, 0.3F}, [&] { Barrel(m.Gradient(kTrim, kTrim.Lighter(0.35F)), 0.5F, 0.63F, 0.42F); });
    // Widens from 0.2 to 0.44 over a length of 0.4 and, being centred 0.2 short of kGunLength,
    // ends exactly there. The glowing disc sits 0.01 in front.
    m.Paint(kSteel).Cone(At(0, 0, kGunLength - 0.2F).AlongZ(), 0.2F, 0.4F, 0.44F);
    Spot(m.Glow(kTrim), {0, 0, kGunLength + 0.01F}, 0.3F, 0.3F);
}

void LeftArm(MeshBuilder& m) {
    SupportArm(m);
}

void RightArm(MeshBuilder& m) {
    TriggerArm(m);
    m.Group(kGunAt, [&] { CoilGun(m); });
}

}  // namespace

FigureDesign Designs::Suppressor() {
    return {.name = "Suppressor",
            .head = Head,
            .body = Body,
            .leftArm = LeftArm,
            .rightArm = RightArm,
            .leg = UniformLeg,
            .trim = kTrim,
            .muzzle = kGunAt + Vec3(0, 0, kGunLength)};
}
