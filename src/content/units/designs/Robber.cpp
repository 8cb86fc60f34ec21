/*
 * Models a figure in a beanie and eye mask, with a striped top, a sack on its back and a drum-fed
 * gun. Designs::Robber passes the head, body and arm functions on as values, together with the
 * muzzle point. Both hands and the gun are placed from the kit's kGunAt, so they move together,
 * and the muzzle lies kGunLength ahead of the same point.
 */
#include "content/units/designs/FigureKit.h"
#include "game/data/BondColors.h"

namespace {

using namespace FigureKit;

constexpr Color kTrim = BondColors::Of(CardIds::kRobber);
constexpr Color kSackCloth = Hex(0xDDB377);
constexpr float kGunLength = 1.6F;

void Beanie(MeshBuilder& m) {
    m.Group(At(0, 0.05F, 0).Scaled(1, 1.15F, 1), [&] { Shell(m.Dye(), 0.95F, 28, 90); });
    Shell(m.Paint(kTrim), 1.04F, 21, 42);
    m.Faceted().Sides(7).Sphere({0, 1.38F, -0.05F}, 0.36F);
}

void Head(MeshBuilder& m) {
    Skull(m, kFairSkin);
    Ears(m, kFairSkin);
    Shell(m.Paint(Hex(0x232A48)), 0.93F, -14, 22);
    // Eyes take the mask's radius of 0.93, so they lie on the mask and not on the skin beneath.
    Eyes(m, 0.93F);
    Grin(m, 0.52F);
    Beanie(m);
}

void Sack(MeshBuilder& m) {
    // The profile narrows to a neck of 0.18 at height 0.95, flares to 0.4 for the gathered mouth,
    // then dips back to the axis at 1.15 so that the mouth looks hollow. The wooden tie below is
    // centred on that neck and must stay wider than it.
    m.Paint(kSackCloth)
        .Lathe({}, {{0, -0.85F},
                    {0.6F, -0.72F},
                    {0.9F, -0.25F},
                    {0.85F, 0.25F},
                    {0.5F, 0.72F},
                    {0.18F, 0.95F},
                    {0.4F, 1.3F},
                    {0, 1.15F}});
    m.Paint(kWood).Sides(6).Cylinder({0, 0.95F, 0}, 0.27F, 0.14F);
    m.Group(At(0, 0.05F, -0.86F).Turned(-8, 180, 0), [&] {
        m.Paint(kAmber).Sides(10).Cylinder(Placement().AlongZ(), 0.42F, 0.12F);
        Star(m.Paint(kGold), {0, 0, 0.06F}, 0.3F);
    });
}

void Body(MeshBuilder& m) {
    Trunk(m, kTrim);
    // Flattens the round stripes to the depth of the trunk: a radius of 0.715 becomes 0.572 from
    // front to back.
    m.Group(Placement().Scaled(1, 1, 0.8F), [&] {
        // Three stripes, 0.3 apart, start at heights 1.27, 1.57 and 1.87.
        m.Repeat(3, {0, 0.3F, 0}, [&] {
            m.Paint(kWhite).Lathe({}, {{0.715F, 1.27F}, {0.715F, 1.44F}, {0.6F, 1.46F}});
        });
    });
    m.Group(At(-0.3F, 1.8F, -1.3F).Turned(-8, 0, 28), [&] { Sack(m); });
}

void DrumGun(MeshBuilder& m) {
    m.Paint(kGunMetal).Box({0, 0, 0.25F}, {0.32F, 0.38F, 1.2F}, 0.06F);
    m.Paint(kWood).Box({0, -0.08F, -0.55F}, {0.26F, 0.42F, 0.5F});
    m.Paint(kGear).Cylinder(At(0, -0.28F, 0.3F).AlongZ(), 0.48F, 0.3F);
    Spot(m.Paint(kTrim), {0, -0.36F, 0.46F}, 0.28F, 0.28F);
    // Starts at 0.8, inside the body that ends at 0.25 + 1.2 / 2 = 0.85, so no gap shows at the
    // joint.
    Barrel(m.Paint(kSteel), 0.8F, kGunLength, 0.09F);
    m.Repeat(3, {0, 0, 0.17F}, [&] { Barrel(m.Paint(kGear), 0.92F, 1, 0.145F); });
}

// Draws a white arm, then lays slightly wider dyed bands over the upper arm and forearm. Bands are
// given as shares of the limb, so they follow any pose: for the right arm, 0.2 of the way from
// shoulder to elbow is (0.792, 1.826, 0.06). The side count is set back to 10 at the end, for
// whatever is drawn next.
void StripedArm(MeshBuilder& m, Vec3 shoulder, Vec3 elbow, Vec3 hand) {
    Arm(m.Paint(kWhite), shoulder, elbow, hand);
    m.Dye().Sides(6).Rod(Lerp(shoulder, elbow, 0.2F), Lerp(shoulder, elbow, 0.55F), 0.245F);
    m.Rod(Lerp(elbow, hand, 0.2F), Lerp(elbow, hand, 0.45F), 0.23F).Sides(10);
}

void LeftArm(MeshBuilder& m) {
    StripedArm(m, {-0.76F, 1.92F, 0}, {-0.66F, 1.52F, 0.66F}, kGunAt + Vec3(-0.2F, -0.2F, 0.7F));
}

void RightArm(MeshBuilder& m) {
    StripedArm(m, {0.76F, 1.92F, 0}, {0.92F, 1.45F, 0.3F}, kGunAt + Vec3(0.1F, -0.28F, -0.15F));
    m.Group(kGunAt, [&] { DrumGun(m); });
}

}  // namespace

FigureDesign Designs::Robber() {
    return {.name = "Robber",
            .head = Head,
            .body = Body,
            .leftArm = LeftArm,
            .rightArm = RightArm,
            .leg = UniformLeg,
            .size = 0.97F,
            .trim = kTrim,
            .muzzle = kGunAt + Vec3(0, 0, kGunLength)};
}
