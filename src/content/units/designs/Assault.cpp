/*
 * Draws a helmeted rifleman with a carbine and hands the pieces to a design, which holds drawing
 * functions rather than finished meshes. The head is modelled round its own centre, while the body
 * and arms share one space with the feet at height 0. The gun is drawn inside the right arm, so
 * the two form one piece. Its place and the muzzle both start from `kGunAt`.
 */
#include "content/units/designs/FigureKit.h"
#include "game/data/BondColors.h"

namespace {

using namespace FigureKit;

constexpr Color kTrim = BondColors::Of(CardIds::kAssault);
constexpr float kGunLength = 1.75F;

void Goggle(MeshBuilder& m) {
    m.Paint(kGear).Cylinder(Placement().AlongZ(), 0.35F, 0.3F);
    // The housing is 0.3 deep about its centre, so the lens starts on its front face at 0.15.
    m.Paint(kTrim).Dome(At(0, 0, 0.15F).AlongZ().Scaled(1, 0.35F, 1), 0.28F);
}

void Head(MeshBuilder& m) {
    Skull(m, kFairSkin);
    Eyes(m);
    Brows(m, 16);
    Grin(m, 0.56F);
    Shell(m.Dye(), 1.05F, 22, 90);
    // Still in the dye of the cap above. A sweep of 216 about the back leaves 144 degrees open for
    // the face.
    Shell(m, 1.05F, -26, 22, 216, 180);
    Shell(m.Paint(kGear), 1.08F, 26, 38);
    m.MirrorX([&] { m.Group(OnHead(22, 38, 1.08F), [&] { Goggle(m); }); });
    Patch(m.Paint(kTrim), OnHead(180, 32, 1.1F), 0.45F, 0.26F);
}

/// Spare magazines on the back, so that the commonest soldier is known from behind as well.
void AmmoPack(MeshBuilder& m) {
    m.Paint(kGear).Box({0, 1.62F, -0.84F}, {0.86F, 0.74F, 0.42F}, 0.1F);
    m.Paint(kTrim).Box({0, 1.94F, -0.86F}, {0.92F, 0.2F, 0.48F}, 0.06F);
    m.Paint(kGunMetal).MirrorX([&] { m.Box({0.24F, 1.48F, -1.1F}, {0.26F, 0.44F, 0.14F}, 0.04F); });
}

void Body(MeshBuilder& m) {
    Trunk(m, kTrim);
    Vest(m, kTrim);
    AmmoPack(m);
}

void Carbine(MeshBuilder& m) {
    m.Paint(kGunMetal).Box({0, 0, 0.35F}, {0.36F, 0.46F, 1.4F}, 0.08F);
    m.Paint(kTrim).Box({0, 0.1F, 0.68F}, {0.4F, 0.3F, 0.5F});
    m.Paint(kGear).Box({0, -0.04F, -0.55F}, {0.26F, 0.42F, 0.5F}).Box({0, 0.32F, 0.1F}, {0.16F, 0.2F, 0.45F});
    m.Box(At(0, -0.45F, 0.42F).Turned(-18, 0, 0), {0.22F, 0.6F, 0.3F});
    // Takes the gear colour left on the brush, and ends at `kGunLength`, where the design puts the
    // muzzle.
    Barrel(m, 1.48F, kGunLength, 0.16F);
    Barrel(m.Paint(kSteel), 1, 1.5F, 0.1F);
}

void LeftArm(MeshBuilder& m) {
    SupportArm(m);
    ShoulderPad(m.Paint(kTrim), -0.8F);
}

void RightArm(MeshBuilder& m) {
    TriggerArm(m);
    ShoulderPad(m.Paint(kTrim), 0.8F);
    m.Group(kGunAt, [&] { Carbine(m); });
}

}  // namespace

FigureDesign Designs::Assault() {
    return {.name = "Assault",
            .head = Head,
            .body = Body,
            .leftArm = LeftArm,
            .rightArm = RightArm,
            .leg = UniformLeg,
            .trim = kTrim,
            .muzzle = kGunAt + Vec3(0, 0, kGunLength)};
}
