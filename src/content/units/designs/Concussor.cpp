/*
 * Draws a round, armoured figure whose face shows through a window in its helmet, with a launcher
 * held low and far forward. The weapon has its own anchor, so the arms are posed here instead of
 * by the kit's ready-made pair. Hands, launcher and muzzle follow that anchor, but the elbows are
 * fixed points and need moving by hand.
 */
#include "content/units/designs/FigureKit.h"
#include "game/data/BondColors.h"

namespace {

using namespace FigureKit;

constexpr Color kTrim = BondColors::Of(CardIds::kConcussor);
constexpr float kShoulder = 1.1F;
constexpr Vec3 kLauncherAt{0.5F, 1.55F, 1.4F};
constexpr float kGunLength = 1.5F;

void Head(MeshBuilder& m) {
    m.Dye().Sides(14).Sphere({}, 1);
    Shell(m.Paint(kTrim), 1.05F, -27, 29, 108);
    // Stands 0.05 before the trim and is smaller, so a rim shows: 10 degrees at each side and 7
    // above and below.
    Shell(m.Paint(kFairSkin), 1.1F, -20, 22, 88);
    // `Eyes` adds 0.005 to its radius, which puts the whites at 1.1, level with the face. Change
    // the two together.
    Eyes(m, 1.095F);
    // The half step of 30 degrees puts rivets at 30, 90, 150 and so on, and none over the middle
    // of the face.
    m.Group(Placement().Turned(0, 30, 0),
            [&] { m.Around(6, [&] { Spot(m.Paint(kSteel), OnHead(0, 48, 1), 0.07F, 0.07F); }); });
    m.Sides(8).Paint(kSteel).Cylinder({0, 0.98F, 0}, 0.32F, 0.14F);
    m.Glow(kAmber).Capsule({0, 1.1F, 0}, 0.23F, 0.55F);
}

/// It leans forward, so that it is high behind the helmet and low before the face.
void Collar(MeshBuilder& m) {
    m.Dye(0.85F).Lathe({}, {{0.95F, -0.6F}, {1.32F, 0.1F}});
    m.Paint(kTrim).Lathe({}, {{1.32F, 0.1F}, {1.34F, 0.26F}, {1.16F, 0.26F}});
    m.Dye(0.5F).Lathe({}, {{1.16F, 0.26F}, {0.6F, -0.3F}});
}

void Body(MeshBuilder& m) {
    m.Sides(14).Dye().Lathe({}, {{0, 0.6F}, {0.85F, 0.62F}, {1.1F, 0.95F}, {1.17F, 1.45F}, {1.05F, 2}, {0.6F, 2.3F}});
    m.Paint(kTrim).Lathe({}, {{1.08F, 0.88F}, {1.17F, 1.12F}, {1.1F, 1.12F}});
    m.Group(At(0, 2.42F, 0).Turned(16, 0, 0), [&] { Collar(m); });
}

void Launcher(MeshBuilder& m) {
    m.Paint(kSteel).Sides(8).Cylinder(At(0, -0.08F, 0.25F).AlongZ(), 0.5F, 0.75F, 0.08F);
    // Turned along z so that `Around` circles the bore.
    m.Group(At(0, -0.08F, 0.25F).AlongZ(), [&] {
        m.Around(8, [&] { Patch(m.Paint(kGear), {0, 0, 0.51F}, 0.13F, 0.5F); });
    });
    Barrel(m.Paint(kGunMetal), -0.55F, kGunLength - 0.25F, 0.29F);
    // Starts at 1.22, while the tube behind it ends at 1.25, so no gap shows between them.
    Barrel(m.Paint(kAmber), kGunLength - 0.28F, kGunLength, 0.38F);
    Spot(m.Paint(kInk), {0, 0, kGunLength + 0.01F}, 0.26F, 0.26F);
}

void LeftArm(MeshBuilder& m) {
    Arm(m.Dye(), {-kShoulder, 1.8F, 0.1F}, {-1, 1.45F, 0.95F}, kLauncherAt + Vec3(-0.6F, -0.15F, 0.2F), kGear, 0.29F);
}

void RightArm(MeshBuilder& m) {
    Arm(m.Dye(), {kShoulder, 1.8F, 0.1F}, {1.4F, 1.35F, 0.5F}, kLauncherAt + Vec3(0.35F, -0.2F, -0.3F), kGear, 0.29F);
    m.Group(kLauncherAt, [&] { Launcher(m); });
}

}  // namespace

FigureDesign Designs::Concussor() {
    return {.name = "Concussor",
            .head = Head,
            .body = Body,
            .leftArm = LeftArm,
            .rightArm = RightArm,
            .leg = UniformLeg,
            .size = 1.04F,
            .shoulder = kShoulder,
            .hip = 0.5F,
            .trim = kTrim,
            .muzzle = kLauncherAt + Vec3(0, 0, kGunLength),
            .attack = AttackStyle::Heavy};
}
