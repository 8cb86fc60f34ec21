/*
 * Supplies the shared pieces from which the designs are put together. Flat marks are drawn facing
 * +z, and `OnHead` turns them outward at a yaw and rise; shells, eyes and brows use the same
 * angles. Pieces draw straight into the caller's builder and often rely on its current colour, so
 * the order of calls matters. Where a piece changes sides or sweep inside a group, even one with
 * an empty placement, the group bounds that change.
 */
#include "content/units/designs/FigureKit.h"

#include <array>

namespace FigureKit {
namespace {

constexpr int kHeadSides = 14;
constexpr int kLimbSides = 6;
constexpr float kShellStep = 24;  ///< Degrees of rise in one row of a shell, at most.
constexpr float kShellThickness = 0.2F;
constexpr float kCapDepth = 0.01F;
constexpr float kEyeYaw = 23;

// Zero degrees points along x and 90 up y, so in a profile x is the distance from the axis and y
// the height.
Vec2 OnCircle(float degrees, float radius) {
    return {std::cos(Radians(degrees)) * radius, std::sin(Radians(degrees)) * radius};
}

// Traces the outer arc, with an inner point at each open end to give the rim its thickness. From
// -26 to 22 there are 48 / 24 = 2 rows, hence 3 arc points and 5 in all. An end at a pole has no
// rim and gets no inner point. `fromRise` must be below `toRise`, as the row count is a divisor.
std::vector<Vec2> ShellProfile(float radius, float fromRise, float toRise) {
    const int rows = CeilToInt((toRise - fromRise) / kShellStep);
    std::vector<Vec2> profile;
    if (fromRise > -90) profile.push_back(OnCircle(fromRise, radius - kShellThickness));
    for (int i = 0; i <= rows; ++i) profile.push_back(OnCircle(Lerp(fromRise, toRise, 1.0F * i / rows), radius));
    if (toRise < 90) profile.push_back(OnCircle(toRise, radius - kShellThickness));
    for (Vec2& point : profile) point.x = std::max(point.x, 0.0F);  // Rounding takes a pole past the axis.
    return profile;
}

}  // namespace

// Takes half sizes where `Patch` takes whole ones: 0.1 here is as wide as 0.2 there.
void Spot(MeshBuilder& m, const Placement& at, float halfWidth, float halfHeight) {
    m.Group(at, [&] { m.Sides(10).Disc(Placement().AlongZ().Scaled(halfWidth, 1, halfHeight), 1); });
}

void Patch(MeshBuilder& m, const Placement& at, float width, float height) {
    m.Group(at, [&] { m.Plane(Placement().AlongZ(), {width, height}); });
}

void Star(MeshBuilder& m, const Placement& at, float radius) {
    std::array<Vec2, 10> outline;
    // Starts at the top and steps 36 degrees, with tips on even points and notches at half the
    // radius on odd ones.
    for (int i = 0; i < 10; ++i) outline[i] = OnCircle(90 + 36.0F * i, i % 2 == 0 ? radius : radius / 2);
    m.Extrude(at, outline, radius / 4);
}

void Plus(MeshBuilder& m, const Placement& at, float size) {
    Patch(m, at, size, size / 3);
    Patch(m, at, size / 3, size);
}

Placement OnHead(float yaw, float rise, float radius) {
    // The rise is negated because a positive pitch turns forward downwards. The same turn then
    // aims +z away from the head.
    return Placement(Euler(-rise, yaw, 0) * kForward * radius).Turned(-rise, yaw, 0);
}

void Shell(MeshBuilder& m, float radius, float fromRise, float toRise, float sweep, float yaw) {
    const std::vector<Vec2> profile = ShellProfile(radius, fromRise, toRise);
    m.Group(Placement().Turned(0, yaw, 0), [&] {
        // Sides shrink with the sweep to keep facets about equally wide: 216 degrees gives 8.4,
        // rounded up to 9.
        m.Sides(CeilToInt(kHeadSides * sweep / 360)).Sweep(sweep).Lathe({}, profile);
        // A part shell is open at both cuts. The profile lies along x, 90 degrees from forward, so
        // turning it by half the sweep less 90 sets it on one cut, and the mirror closes the
        // other.
        if (sweep < 360) m.MirrorX([&] { m.Extrude(Placement().Turned(0, sweep / 2 - 90, 0), profile, kCapDepth); });
    });
}

void Crest(MeshBuilder& m, float radius) {
    // Rolls a level band upright, then tips its middle 105 degrees up from the front. With 80
    // degrees to each side, it runs from 25 above the brow to 5 below level behind.
    m.Group(Placement().Turned(0, 0, 90).Turned(-105, 0, 0), [&] { Shell(m, radius + 0.05F, -9, 9, 160); });
}

void Skull(MeshBuilder& m, Color skin) {
    m.Paint(skin).Sides(kHeadSides - 1).Sphere({}, kHead);
    // The nose. The side count is put back to 10 by hand, as no group does it here, and the brush
    // keeps the nose's tint.
    m.Paint(skin * Color{1, 0.88F, 0.84F}).Sides(kLimbSides).Sphere(OnHead(0, -14), 0.12F).Sides(10);
}

void Ears(MeshBuilder& m, Color skin) {
    m.MirrorX([&] { m.Paint(skin).Sides(kLimbSides).Sphere(OnHead(90, -6).Scaled(0.8F, 1, 0.7F), 0.2F); });
}

void Eyes(MeshBuilder& m, float radius) {
    m.MirrorX([&] {
        // White, pupil and glint sit at growing radii, so that none flickers through another.
        Spot(m.Glow(kWhite), OnHead(kEyeYaw, 0, radius + 0.005F), 0.19F, 0.21F);
        Spot(m.Paint(kInk), OnHead(kEyeYaw - 2, 0, radius + 0.025F), 0.115F, 0.14F);
        Patch(m.Glow(kWhite), OnHead(kEyeYaw - 1, 3.5F, radius + 0.04F), 0.06F, 0.06F);
    });
}

void Brows(MeshBuilder& m, float frown, Color color) {
    m.MirrorX([&] {
        m.Group(OnHead(kEyeYaw, 13, kHead + 0.04F),
                [&] { Patch(m.Paint(color), Placement().Turned(0, 0, frown), 0.44F, 0.11F); });
    });
}

void Grin(MeshBuilder& m, float width, float radius) {
    const auto halfDisc = [&](Color color, float lift, float drop, float size) {
        m.Group(OnHead(0, -26 - drop, radius + lift),
                [&] { m.Paint(color).Sides(5).Sweep(180).Disc(Placement().AlongZ().Scaled(size, 1, size * 0.7F), 1); });
    };
    halfDisc(kInk, 0.01F, 0, width / 2);
    // The teeth are 0.06 narrower on each side: a width of 0.56 gives 0.28 for the mouth and 0.22
    // for them. So the width must exceed 0.12.
    halfDisc(kWhite, 0.025F, 1.5F, width / 2 - 0.06F);
}

void Trunk(MeshBuilder& m, Color buckle, float girth) {
    // Girth widens and deepens the trunk but leaves its height: 1.25 turns a radius of 0.7 into
    // 0.875 across and 0.7 deep.
    m.Group(Placement().Scaled(girth, 1, 0.8F * girth), [&] {
        m.Dye().Lathe({}, {{0, 0.82F}, {0.55F, 0.86F}, {0.68F, 1.3F}, {0.7F, 1.85F}, {0.52F, 2.2F}, {0, 2.3F}});
        m.Paint(kGear).Lathe({}, {{0.62F, 0.95F}, {0.7F, 1.2F}, {0.6F, 1.2F}});
        m.Paint(buckle).Box({0, 1.08F, 0.66F}, {0.3F, 0.26F, 0.14F});
    });
}

void Vest(MeshBuilder& m, Color trim) {
    m.Dye(kDarkCloth).Box({0, 1.68F, 0}, {1, 0.82F, 1.3F}, 0.14F);
    m.MirrorZ([&] { Patch(m.Paint(trim), {0, 1.83F, 0.66F}, 0.62F, 0.18F); });
}

void Arm(MeshBuilder& m, Vec3 shoulder, Vec3 elbow, Vec3 hand, Color fist, float radius) {
    // The sleeve takes the brush as the caller set it, so the colour must be chosen before the
    // call.
    m.Group({}, [&] {
        m.Sides(kLimbSides).Limb(shoulder, elbow, radius).Rod(elbow, hand, radius * 0.9F);
        m.Paint(fist).Sides(8).Sphere(hand, radius * 1.2F);
    });
}

void ShoulderPad(MeshBuilder& m, float x, float radius) {
    m.Group(At(x, Skeleton::kShoulder - 0.04F, 0).Turned(0, 0, x > 0 ? -25 : 25), [&] { m.Sides(8).Dome({}, radius); });
}

void TriggerArm(MeshBuilder& m, Color fist) {
    Arm(m.Dye(), {0.76F, 1.92F, 0}, {0.92F, 1.45F, 0.3F}, kGunAt + Vec3(0.1F, -0.28F, -0.05F), fist);
}

void SupportArm(MeshBuilder& m, Color fist) {
    Arm(m.Dye(), {-0.76F, 1.92F, 0}, {-0.66F, 1.52F, 0.66F}, kGunAt + Vec3(-0.22F, -0.2F, 0.5F), fist);
}

void Leg(MeshBuilder& m, Color boot) {
    // The trouser ends at 0.35, inside the boot, whose top is at 0.5.
    m.Sides(8).Rod({0, 1.1F, 0}, {0, 0.35F, 0}, 0.27F);
    m.Paint(boot).Cylinder({0, 0.25F, 0}, 0.31F, 0.5F).Dome(At(0, 0, 0.24F).Scaled(0.85F, 1, 1.15F), 0.4F);
}

void UniformLeg(MeshBuilder& m) {
    Leg(m.Dye(kDarkCloth), kGear);
}

void Barrel(MeshBuilder& m, float fromZ, float toZ, float radius, Vec2 at) {
    // Thin tubes make do with fewer sides: a radius of 0.1 gets 6, and 0.16 gets 10.
    m.Group({}, [&] { m.Sides(radius < 0.15F ? kLimbSides : 10).Rod({at, fromZ}, {at, toZ}, radius); });
}

}  // namespace FigureKit
