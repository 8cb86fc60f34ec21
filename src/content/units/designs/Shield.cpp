/*
 * Models a broad, helmeted figure with a riot shield on the left arm and a glowing baton in the
 * right hand. Designs::Shield passes the part functions on as values and selects the swinging
 * attack. The baton's two end points set the hand, the shaft, the glowing end and the muzzle
 * point, so the weapon is moved by changing those two constants.
 */
#include "content/units/designs/FigureKit.h"
#include "game/data/BondColors.h"

namespace {

using namespace FigureKit;

constexpr Color kTrim = BondColors::Of(CardIds::kShield);
constexpr float kShoulder = 0.92F;
constexpr Vec3 kBatonHand{1.25F, 1.55F, 0.85F};
constexpr Vec3 kBatonTip{1.45F, 2.85F, 1.85F};

void Head(MeshBuilder& m) {
    Skull(m, kFairSkin);
    Shell(m.Dye(), 1.04F, 20, 90);
    // Covers 206 degrees around the back; the visor below covers the other 154 at the front,
    // together a full 360. Change one and the other must follow, or a gap opens at the side.
    Shell(m, 1.04F, -38, 20, 206, 180);
    Shell(m.Paint(kGear), 1.1F, 17, 27);
    Shell(m.Gradient(kTrim, kTrim.Lighter(0.45F)), 1.05F, -24, 17, 154);
    // Matches the visor's radius, so that the eyes show on the visor instead of being hidden
    // behind it.
    Eyes(m, 1.05F);
    Patch(m.Paint(kInk), OnHead(0, -38), 0.36F, 0.07F);
    m.MirrorX([&] { m.Paint(kSteel).Sides(8).Cylinder(At(1.03F, 0.1F, 0.1F).AlongX(), 0.22F, 0.2F); });
    Crest(m.Paint(kTrim), 1.04F);
}

void Body(MeshBuilder& m) {
    Trunk(m, kTrim, 1.28F);
    // Vest is given no width here, so the group stretches it to fit over the widened trunk.
    m.Group(Placement().Scaled(1.3F, 1, 1.25F), [&] { Vest(m, kTrim); });
}

void RiotShield(MeshBuilder& m) {
    m.Paint(kSteel).Box({}, {1.7F, 2.45F, 0.3F}, 0.14F);
    // At 0.4 deep against the frame's 0.3, the panel stands out by 0.05 on both faces. The star's
    // z of 0.2 is this panel's front face.
    m.Dye().Box({0, -0.26F, 0}, {1.32F, 1.56F, 0.4F}, 0.08F);
    m.Paint(kTrim).Box({0, 0.82F, 0}, {1.1F, 0.3F, 0.38F});
    Star(m, {0, -0.22F, 0.2F}, 0.5F);
}

void LeftArm(MeshBuilder& m) {
    Arm(m.Dye(), {-kShoulder, 1.92F, 0}, {-1.15F, 1.5F, 0.4F}, {-0.7F, 1.5F, 1}, kGear, 0.25F);
    ShoulderPad(m.Paint(kTrim), -kShoulder - 0.08F, 0.42F);
    m.Group(At(-0.62F, 1.45F, 1.4F).Turned(-8, -12, 0), [&] { RiotShield(m); });
}

void RightArm(MeshBuilder& m) {
    // Has to be unclamped: a share of -0.3 gives (1.19, 1.16, 0.55), behind the hand, where the
    // handle's butt ends. A clamped blend would stop at the hand.
    const auto alongBaton = [](float share) { return LerpUnclamped(kBatonHand, kBatonTip, share); };
    Arm(m.Dye(), {kShoulder, 1.92F, 0}, {1.28F, 1.45F, 0.2F}, kBatonHand, kGear, 0.25F);
    ShoulderPad(m.Paint(kTrim), kShoulder + 0.08F, 0.42F);
    m.Sides(6).Paint(kGear).Rod(alongBaton(-0.3F), alongBaton(0.8F), 0.14F);
    // Starts at 0.75, a little before the shaft ends at 0.8, so the two overlap.
    m.Glow(kTrim).Limb(alongBaton(0.75F), kBatonTip, 0.18F);
}

}  // namespace

FigureDesign Designs::Shield() {
    return {.name = "Shield",
            .head = Head,
            .body = Body,
            .leftArm = LeftArm,
            .rightArm = RightArm,
            .leg = UniformLeg,
            .size = 1.06F,
            .shoulder = kShoulder,
            .hip = 0.42F,
            .trim = kTrim,
            .muzzle = kBatonTip,
            .attack = AttackStyle::Swing};
}
