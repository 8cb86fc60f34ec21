// The enemy leader, before and after his arrest.

#include "content/units/designs/FigureKit.h"

namespace {

using namespace FigureKit;

constexpr Color kSuit = Hex(0x9445C4);
constexpr Color kDarkSuit = Hex(0x5E2A84);
constexpr Color kOveralls = Hex(0xFF8A2B);
constexpr Color kHair = Hex(0x2E2A3E);
constexpr float kShoulder = 1.1F;
constexpr float kHip = 0.5F;
// The right hand; `HangingArm` mirrors it for the left.
constexpr Vec3 kHand{1.85F, 1.05F, 0.3F};

// Common to both heads, which add the eyes, or what covers them, and the expression. It leaves the
// hair colour on the brush.
void Face(MeshBuilder& m) {
    Skull(m, kFairSkin);
    Ears(m, kFairSkin);
    m.Paint(kFairSkin).Sphere(At(0, -0.45F, 0.08F).Scaled(1, 0.58F, 0.88F), 0.92F);
    Shell(m.Paint(kHair), 0.97F, 36, 90);
    // Meets the cap at a rise of 36, so the two read as one head of hair. The sweep leaves 130
    // degrees open in front.
    Shell(m, 0.97F, 2, 36, 230, 180);
    m.Sides(8).Sphere(OnHead(8, 46, 0.85F).Scaled(1.5F, 0.9F, 0.8F), 0.36F);
    m.MirrorX([&] { m.Sphere(At(0.25F, -0.36F, 0.86F).Turned(0, 18, -16).Scaled(1, 0.4F, 0.45F), 0.3F); });
}

void Sunglass(MeshBuilder& m) {
    m.Paint(kAmber).Box({}, {0.62F, 0.44F, 0.16F}, 0.07F);
    // The lens is smaller than the frame but reaches 0.11 forward against 0.08, so the frame shows
    // as a rim.
    m.Paint(kInk).Box({0, 0, 0.04F}, {0.5F, 0.33F, 0.14F}, 0.06F);
}

void BossHead(MeshBuilder& m) {
    Face(m);
    // The glasses stand in for `Eyes`, which is not called here.
    m.MirrorX([&] { m.Group(OnHead(20, 5), [&] { Sunglass(m); }); });
    Spot(m.Paint(kInk), At(0, -0.6F, 0.88F).Turned(22, 0, 0), 0.2F, 0.1F);
}

void PrisonerHead(MeshBuilder& m) {
    Face(m);
    Eyes(m);
    // A negative frown raises the inner ends, for a worried look.
    Brows(m, -18);
}

// Takes the brush's colour, so suit and overalls share one shape.
void Belly(MeshBuilder& m) {
    m.Sides(14).Lathe(Placement().Scaled(1, 1, 0.9F),
                      {{0, 0.62F}, {0.95F, 0.66F}, {1.3F, 1}, {1.32F, 1.4F}, {1.1F, 1.95F}, {0.6F, 2.32F}, {0, 2.4F}});
}

void Jacket(MeshBuilder& m) {
    Belly(m.Paint(kSuit));
    m.Group(At(0, 1.72F, 1.06F).Turned(-24, 0, 0), [&] {
        // The three layers share a placement, and each narrower one is thicker, so shirt and tie
        // stand out before the lapels.
        m.Paint(kDarkSuit).Extrude({}, {{-0.62F, 0.4F}, {0, -0.6F}, {0.62F, 0.4F}}, 0.12F);
        m.Paint(kWhite).Extrude({}, {{-0.4F, 0.4F}, {0, -0.42F}, {0.4F, 0.4F}}, 0.16F);
        m.Paint(kGold).Extrude({}, {{-0.08F, 0.4F}, {-0.16F, -0.2F}, {0, -0.45F}, {0.16F, -0.2F}, {0.08F, 0.4F}},
                               0.22F);
    });
    // The belly is about 1.17 deep at this height, so the button sits just proud of it.
    Spot(m.Paint(kGold), {0, 1.05F, 1.19F}, 0.09F, 0.09F);
}

void Overalls(MeshBuilder& m) {
    Belly(m.Paint(kOveralls));
    // Puts the number plate on chest and back alike.
    m.MirrorZ([&] {
        m.Group(At(0, 1.55F, 1.14F).Turned(-18, 0, 0), [&] {
            m.Paint(kWhite).Box({}, {0.85F, 0.42F, 0.12F});
            // Starting one step to the left centres the three bars, at -0.22, 0 and 0.22.
            m.Repeat(3, {0.22F, 0, 0}, [&] { Patch(m.Paint(kInk), {-0.22F, 0, 0.07F}, 0.1F, 0.26F); });
        });
    });
}

void HangingArm(MeshBuilder& m, Color sleeve, float side) {
    // Multiplying by this flips x alone: for side -1 the hand goes from 1.85 to -1.85, at the same
    // height and depth.
    const Vec3 mirror{side, 1, 1};
    Arm(m.Paint(sleeve), Vec3(kShoulder, 1.9F, 0) * mirror, Vec3(1.6F, 1.5F, 0.05F) * mirror, kHand * mirror, kFairSkin,
        0.29F);
}

}  // namespace

// He carries no weapon, so no muzzle is given. The lambdas bind colour and side, since a design's
// pieces take only the builder.
FigureDesign Designs::Leader() {
    return {.name = "Leader",
            .head = BossHead,
            .body = Jacket,
            .leftArm = [](MeshBuilder& m) { HangingArm(m, kSuit, -1); },
            .rightArm = [](MeshBuilder& m) { HangingArm(m, kSuit, 1); },
            .leg = [](MeshBuilder& m) { Leg(m.Paint(kDarkSuit), kHair); },
            .size = 1.2F,
            .shoulder = kShoulder,
            .hip = kHip};
}

// Shares shoulder and hip with the leader, as both use the same belly and arms, but leaves out his
// size of 1.2.
FigureDesign Designs::Prisoner() {
    return {.name = "Prisoner",
            .head = PrisonerHead,
            .body = Overalls,
            .leftArm = [](MeshBuilder& m) { HangingArm(m, kOveralls, -1); },
            .rightArm = [](MeshBuilder& m) { HangingArm(m, kOveralls, 1); },
            .leg = [](MeshBuilder& m) { Leg(m.Paint(kOveralls), kWhite); },
            .shoulder = kShoulder,
            .hip = kHip};
}
