/*
 * Draws a broad, bearded figure that fires a rotary gun from the hip, with an ammunition drum on
 * its back. The gun's anchor lies lower than the kit's, so both arms are posed here through one
 * helper. The hands, the gun and the muzzle are all offsets from that anchor.
 */
#include "content/units/designs/FigureKit.h"
#include "game/data/BondColors.h"

namespace {

using namespace FigureKit;

constexpr Color kTrim = BondColors::Of(CardIds::kGunner);
constexpr Color kBeard = Hex(0x5A3622);
constexpr float kShoulder = 1.15F;
constexpr Vec3 kHipGunAt{0.55F, 1.2F, 1.05F};
constexpr float kGunLength = 1.9F;

void Headband(MeshBuilder& m) {
    Shell(m.Paint(kTrim), 0.96F, 22, 40);
    m.Sides(6).Sphere(OnHead(180, 30, 1), 0.17F);
    m.MirrorX([&] { m.Sphere(At(0.28F, 0.35F, -1.15F).Turned(-30, -40, 0).Scaled(0.5F, 0.3F, 1), 0.4F); });
}

void Head(MeshBuilder& m) {
    // Shrinks the whole head at once, so the radii inside stay on the same scale as in other
    // designs.
    m.Group(At(0, -0.05F, 0.1F).Scaled(0.92F, 0.92F, 0.92F), [&] {
        Skull(m, kBrownSkin);
        Ears(m, kBrownSkin);
        Eyes(m);
        Brows(m, 18, kBeard);
        // Starts at the lower pole, so it closes under the chin without a rim there.
        Shell(m.Paint(kBeard), 1.04F, -90, -20, 190);
        m.Sphere({0, -0.68F, 0.5F}, 0.48F);
        // The beard reaches 1.04, so the mouth is given 1.05 to lie outside it.
        Grin(m, 0.5F, 1.05F);
        Headband(m);
    });
}

void Drum(MeshBuilder& m) {
    m.Paint(kAmber).Cylinder(Placement().AlongX(), 0.62F, 1.4F, 0.1F);
    m.MirrorX([&] { m.Paint(kGear).Cylinder(At(0.38F, 0, 0).AlongX(), 0.66F, 0.16F); });
}

void Body(MeshBuilder& m) {
    Trunk(m, kTrim, 1.25F);
    m.Dye().Sphere(At(0, 1.85F, 0).Scaled(1.2F, 0.62F, 0.82F), 1);
    // The drum's front is at -0.58, well inside the back of the shoulders at -0.82, so it does not
    // float.
    m.Group({0, 1.8F, -1.2F}, [&] { Drum(m); });
}

void RotaryGun(MeshBuilder& m) {
    m.Paint(kGunMetal).Cylinder(At(0, 0, 0.1F).AlongZ(), 0.44F, 1.1F, 0.1F);
    m.Group(At(0, 0, 1.25F).AlongZ(), [&] {
        // Each barrel is 1.3 long about z = 1.25, so it runs from 0.6, inside the housing, to 1.9.
        // That equals `kGunLength`, but is not derived from it: change both.
        m.Around(5, [&] { m.Paint(kSteel).Sides(4).Cylinder({0.23F, 0, 0}, 0.11F, 1.3F); });
    });
    Barrel(m.Paint(kGear), 1.05F, 1.18F, 0.38F);
    Barrel(m.Paint(kTrim), 1.6F, 1.8F, 0.39F);
    m.Paint(kAmber).Sides(8).Cylinder(At(0.5F, -0.2F, 0.25F).AlongX(), 0.34F, 0.3F);
}

// `side` is -1 or 1 and mirrors only the shoulder, since the two hands hold the gun at different
// places.
void BareArm(MeshBuilder& m, float side, Vec3 elbow, Vec3 hand) {
    Arm(m.Paint(kBrownSkin), {side * 1.25F, 1.95F, 0}, elbow, hand, kGear, 0.31F);
    ShoulderPad(m.Dye(), side * 1.22F, 0.6F);
    // The tilt follows the rule in `ShoulderPad`, so the ring stays square to the pad.
    m.Paint(kTrim).Cylinder(At(side * 1.22F, 1.9F, 0).Turned(0, 0, side * -25), 0.61F, 0.13F);
}

void LeftArm(MeshBuilder& m) {
    BareArm(m, -1, {-1.1F, 1.45F, 0.75F}, kHipGunAt + Vec3(-0.6F, 0.3F, 0.35F));
}

void RightArm(MeshBuilder& m) {
    BareArm(m, 1, {1.5F, 1.35F, 0}, kHipGunAt + Vec3(0.45F, 0.15F, -0.4F));
    m.Group(kHipGunAt, [&] { RotaryGun(m); });
}

}  // namespace

FigureDesign Designs::Gunner() {
    return {.name = "Gunner",
            .head = Head,
            .body = Body,
            .leftArm = LeftArm,
            .rightArm = RightArm,
            .leg = UniformLeg,
            .size = 1.08F,
            .shoulder = kShoulder,
            .hip = 0.44F,
            .trim = kTrim,
            .muzzle = kHipGunAt + Vec3(0, 0, kGunLength)};
}
