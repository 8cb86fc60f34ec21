/*
 * Draws a masked gunman in a broad hat and a poncho, with a double-barrelled gun. The head stacks
 * skull, hair, scarf and hat by radius and angle, and the gun hangs from the right arm at
 * `kGunAt`, the point that the kit's arms reach for.
 */
#include "content/units/designs/FigureKit.h"
#include "game/data/BondColors.h"

namespace {

using namespace FigureKit;

constexpr Color kTrim = BondColors::Of(CardIds::kBandit);
constexpr float kGunLength = 1.9F;

void Hat(MeshBuilder& m) {
    // The profile runs out along the underside of the brim and back over its top.
    m.Sides(14).Dye().Lathe(Placement().Scaled(1, 1, 0.88F),
                            {{0.6F, -0.04F}, {1.3F, 0}, {1.6F, 0.18F}, {1.55F, 0.25F}, {1.25F, 0.1F}, {0.6F, 0.06F}});
    m.Sides(12).Lathe({}, {{0.78F, 0}, {0.68F, 0.65F}, {0.55F, 0.86F}, {0.36F, 0.86F}, {0, 0.7F}});
    // The last point lies inside the crown, so the band's upper edge closes against it.
    m.Paint(kTrim).Lathe({}, {{0.84F, 0.05F}, {0.78F, 0.34F}, {0.7F, 0.34F}});
}

void Scarf(MeshBuilder& m) {
    Shell(m.Paint(kTrim), 1.02F, -55, -14);
    m.Sides(6).Cone(At(0, -0.85F, 0.62F).Turned(170, 0, 0).Scaled(1, 1, 0.4F), 0.55F, 0.7F);
    m.MirrorX([&] { m.Sphere(At(0.22F, -0.55F, -1.05F).Turned(-30, -40, 0).Scaled(0.55F, 0.3F, 1), 0.36F); });
    m.Paint(kWhite);
    for (const float yaw : {-48, -16, 16, 48}) Spot(m, OnHead(yaw, -24, 1.02F), 0.06F, 0.06F);
    // These yaws fall midway between those of the row above, which staggers the dots.
    for (const float yaw : {-32, 0, 32}) Spot(m, OnHead(yaw, -38, 1.02F), 0.06F, 0.06F);
}

void Head(MeshBuilder& m) {
    Skull(m, kTanSkin);
    Eyes(m);
    Brows(m, 16);
    Shell(m.Paint(Hex(0x5A3622)), 0.94F, -16, 40, 190, 180);
    Scarf(m);
    // A negative pitch lifts the front, so the brim clears the eyes.
    m.Group(At(0, 0.36F, -0.06F).Turned(-11, 0, 0).Scaled(1, 1.1F, 1.08F), [&] { Hat(m); });
}

void Poncho(MeshBuilder& m) {
    // Each band starts at the very point where the last one ended, such as 1.2 wide at height
    // 1.25. Move such points in pairs, or a gap opens.
    m.Dye().Lathe({}, {{0, 1.15F}, {1.26F, 1.1F}, {1.2F, 1.25F}});
    m.Paint(kTrim).Lathe({}, {{1.2F, 1.25F}, {1.12F, 1.44F}});
    m.Paint(kWhite).Lathe({}, {{1.12F, 1.44F}, {1.08F, 1.53F}});
    m.Dye().Lathe({}, {{1.08F, 1.53F}, {0.85F, 2.02F}, {0.4F, 2.3F}});
}

void Body(MeshBuilder& m) {
    Trunk(m, kGold);
    m.Group(Placement().Scaled(1.05F, 1, 0.75F), [&] { Poncho(m); });
}

void Shotgun(MeshBuilder& m) {
    m.Paint(kWood).Box({0, -0.1F, -0.35F}, {0.3F, 0.42F, 0.8F}, 0.08F).Box({0, -0.18F, 0.8F}, {0.42F, 0.2F, 0.7F});
    m.Paint(kGold).Box({0, 0, 0.22F}, {0.6F, 0.42F, 0.42F}, 0.08F);
    m.MirrorX([&] {
        // Offset and radius are both 0.17, so the barrels touch along the middle, and the muzzle
        // point lies between them.
        Barrel(m.Paint(kSteel), 0.4F, kGunLength, 0.17F, {0.17F, 0.03F});
        Spot(m.Paint(kInk), {0.17F, 0.03F, kGunLength + 0.01F}, 0.11F, 0.11F);
    });
}

void LeftArm(MeshBuilder& m) {
    SupportArm(m, kWood);
}

void RightArm(MeshBuilder& m) {
    TriggerArm(m, kWood);
    m.Group(kGunAt, [&] { Shotgun(m); });
}

}  // namespace

FigureDesign Designs::Bandit() {
    return {.name = "Bandit",
            .head = Head,
            .body = Body,
            .leftArm = LeftArm,
            .rightArm = RightArm,
            .leg = UniformLeg,
            .trim = kTrim,
            .muzzle = kGunAt + Vec3(0, 0, kGunLength),
            .attack = AttackStyle::Heavy};
}
