/*
 * Models a figure with a peaked cap, a headset, a radio pack and a machine pistol in either hand.
 * Designs::Scout passes the part functions on as values. The left arm is the right one mirrored,
 * pistol included, so a change to RightArm shows on both sides. The muzzle point is worked out
 * from kPistolAt and so belongs to the right-hand pistol.
 */
#include "content/units/designs/FigureKit.h"
#include "game/data/BondColors.h"

namespace {

using namespace FigureKit;

constexpr Color kTrim = BondColors::Of(CardIds::kScout);
// Used for the arm's root and for the design's shoulder value, which have to agree.
constexpr float kShoulder = 0.6F;
constexpr Vec3 kPistolAt{0.95F, 1.9F, 1.1F};
constexpr float kGunLength = 1.1F;

void Cap(MeshBuilder& m) {
    Shell(m.Dye(), 0.97F, 24, 90);
    m.Group(At(0, 0.46F, 0.5F).Turned(-8, 0, 0).Scaled(0.8F, 1, 1),
            [&] { m.Paint(kTrim).Sweep(190).Cylinder({}, 0.98F, 0.1F); });
    Star(m.Paint(kTrim), OnHead(0, 50, 0.96F), 0.24F);
}

void Headset(MeshBuilder& m) {
    // A half-swept cylinder lies flat with its arc to the front; the quarter turn stands it up as
    // a band over the head, from ear to ear.
    m.Group(Placement().Turned(-90, 0, 0), [&] { m.Paint(kGear).Sweep(180).Cylinder({}, 1.03F, 0.2F); });
    m.MirrorX([&] {
        m.Paint(kGear).Sides(8).Cylinder(At(0.95F, 0, 0).AlongX(), 0.36F, 0.3F);
        m.Paint(kTrim).Dome(At(1.1F, 0, 0).AlongX().Scaled(1, 0.5F, 1), 0.26F);
    });
    // Drawn outside MirrorX, so the microphone is on one side only. The ball after it covers the
    // boom's end.
    m.Sides(6).Paint(kGear).Rod({0.95F, -0.2F, 0.15F}, {0.55F, -0.48F, 0.8F}, 0.05F);
    m.Paint(kTrim).Sphere({0.52F, -0.48F, 0.82F}, 0.12F);
}

void Head(MeshBuilder& m) {
    Skull(m, kTanSkin);
    Eyes(m);
    Grin(m, 0.36F);
    Shell(m.Paint(Hex(0x2E2A3E)), 0.94F, -30, 24, 180, 180);
    Cap(m);
    Headset(m);
}

void Body(MeshBuilder& m) {
    // Shared by the aerial's rod and the glowing ball at its end, so that they cannot come apart.
    constexpr Vec3 kAerialTip{-0.75F, 5.2F, -1.5F};
    Trunk(m, kTrim, 0.78F);
    Patch(m.Paint(kTrim), {0, 1.8F, 0.45F}, 0.45F, 0.16F);
    m.Paint(kGunMetal).Box({0, 1.65F, -0.8F}, {1.05F, 1.1F, 0.75F}, 0.1F);
    // The radio's back face is at -0.8 - 0.75 / 2 = -1.175; the glowing panel sits 0.01 behind it
    // and is turned to face backwards.
    Patch(m.Glow(kTrim), At(0, 1.8F, -1.185F).Turned(0, 180, 0), 0.6F, 0.25F);
    m.Sides(6).Paint(kSteel).Rod({-0.35F, 2.1F, -1}, kAerialTip, 0.06F);
    m.Sides(8).Glow(kTrim).Sphere(kAerialTip, 0.22F);
}

void MachinePistol(MeshBuilder& m) {
    m.Paint(kGunMetal).Box({0, 0, 0.25F}, {0.3F, 0.38F, 1}, 0.06F);
    m.Paint(kTrim).Box({0, 0.08F, 0.35F}, {0.33F, 0.26F, 0.42F});
    m.Paint(kGear).Box({0, -0.5F, 0.02F}, {0.18F, 0.85F, 0.24F});
    // Runs from 0.7, just inside the body's front at 0.75, out to the muzzle. It keeps the colour
    // set for the grip.
    Barrel(m, 0.7F, kGunLength, 0.1F);
}

void RightArm(MeshBuilder& m) {
    Arm(m.Dye(), {kShoulder, 1.92F, 0}, {0.9F, 1.6F, 0.4F}, kPistolAt + Vec3(0, -0.3F, -0.05F), kGear, 0.18F);
    m.Group(kPistolAt, [&] { MachinePistol(m); });
}

void LeftArm(MeshBuilder& m) {
    // A scale of -1 across x puts the second pistol at x -0.95.
    m.Group(Placement().Scaled(-1, 1, 1), [&] { RightArm(m); });
}

}  // namespace

FigureDesign Designs::Scout() {
    return {.name = "Scout",
            .head = Head,
            .body = Body,
            .leftArm = LeftArm,
            .rightArm = RightArm,
            .leg = UniformLeg,
            .size = 0.88F,
            .shoulder = kShoulder,
            .hip = 0.28F,
            .trim = kTrim,
            .muzzle = kPistolAt + Vec3(0, 0, kGunLength)};
}
