/*
 * Models a hooded, masked figure with a cape and a long scoped rifle. Designs::Sniper passes the
 * part functions on as values and selects the heavy attack. The kit's own arms hold the gun;
 * RightArm also draws the rifle at kGunAt, the point from which the muzzle is measured.
 */
#include "content/units/designs/FigureKit.h"
#include "game/data/BondColors.h"

namespace {

using namespace FigureKit;

constexpr Color kTrim = BondColors::Of(CardIds::kSniper);
constexpr float kGunLength = 3;

void Hood(MeshBuilder& m) {
    Shell(m.Dye(), 1.02F, -62, 26, 250, 180);
    Shell(m, 1.02F, 26, 50);
    m.Group(Placement().Turned(-10, 0, 0), [&] {
        m.Lathe({}, {{0.92F, 0.42F}, {0.76F, 0.8F}, {0.45F, 1.3F}, {0.26F, 1.58F}});
        // Begins at the radius and height where the cloth ends, so the coloured tip continues it
        // without a step.
        m.Paint(kTrim).Lathe({}, {{0.26F, 1.58F}, {0, 1.98F}});
    });
    m.Paint(kTrim).Sides(14).Torus(At(0, -0.12F, 0.66F).Turned(96, 0, 0).Scaled(1.08F, 1, 0.94F), 0.74F, 0.09F);
}

void Head(MeshBuilder& m) {
    Skull(m, kFairSkin);
    Eyes(m);
    Brows(m, 10);
    // The mask spans 112 degrees at the front and the hood's lower shell 250 at the back, 362 in
    // all, so their edges just overlap.
    Shell(m.Paint(kTrim), 1.02F, -62, -15, 112);
    Hood(m);
}

void Cape(MeshBuilder& m) {
    // Holds for the three lathes below: a cape of 210 degrees, open on the far side. It is built
    // facing forward, and Body turns it to the back.
    m.Sides(7).Sweep(210);
    m.Dye(0.85F).Lathe({}, {{1.16F, 0.95F}, {0.92F, 1.7F}, {0.55F, 2.25F}});
    m.Paint(kTrim).Lathe({}, {{1.22F, 0.78F}, {1.16F, 0.95F}});
    // Lies on the cloth: at height 1.36 the profile between (1.16, 0.95) and (0.92, 1.7) has a
    // radius of about 1.03, and its slope there is about 18 degrees.
    Star(m, At(0, 1.36F, 1.03F).Turned(-18, 0, 0), 0.28F);
    // The darker lining. Its points run from top to bottom, against the order of the outer cloth,
    // so that its surface faces inward.
    m.Dye(0.55F).Lathe({}, {{0.55F, 2.25F}, {0.9F, 1.7F}, {1.22F, 0.78F}});
}

void Body(MeshBuilder& m) {
    Trunk(m, kTrim, 0.86F);
    m.Group(At(0, 0, -0.1F).Turned(0, 180, 0), [&] { Cape(m); });
}

void Rifle(MeshBuilder& m) {
    m.Paint(kWood).Box({0, -0.08F, 0.45F}, {0.3F, 0.34F, 1.8F}, 0.08F).Box({0, -0.16F, -0.65F}, {0.26F, 0.5F, 0.55F});
    Barrel(m.Paint(kSteel), 0.2F, 2.7F, 0.1F, {0, 0.05F});
    // The muzzle block covers 2.6 to 3.0 and overlaps the barrel, which ends at a fixed 2.7. If
    // kGunLength grows by more than 0.1, move the barrel's end as well.
    m.Paint(kGear).Box({0, 0.05F, kGunLength - 0.2F}, {0.34F, 0.26F, 0.4F}).Box({0, 0.2F, 0.6F}, {0.1F, 0.2F, 0.3F});
    Barrel(m, 0.15F, 0.9F, 0.14F, {0, 0.38F});
    Barrel(m.Paint(kTrim), 0.9F, 1.1F, 0.2F, {0, 0.38F});
}

void LeftArm(MeshBuilder& m) {
    SupportArm(m);
}

void RightArm(MeshBuilder& m) {
    TriggerArm(m);
    m.Group(kGunAt, [&] { Rifle(m); });
}

}  // namespace

FigureDesign Designs::Sniper() {
    return {.name = "Sniper",
            .head = Head,
            .body = Body,
            .leftArm = LeftArm,
            .rightArm = RightArm,
            .leg = UniformLeg,
            .size = 0.97F,
            .hip = 0.3F,
            .trim = kTrim,
            .muzzle = kGunAt + Vec3(0, 0, kGunLength),
            .attack = AttackStyle::Heavy};
}
