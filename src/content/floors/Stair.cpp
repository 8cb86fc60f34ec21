/*
 * Builds the exit stair of a room and leaves it hidden: a flight of steps, a bay outside the wall
 * to carry it, and a trigger at its foot. AddStair hands these to a DownstairTrigger, with flight
 * and detector both inactive until the stair is opened. The stair object stands near the wall and
 * looks back at the room's centre, while the flight is turned round again, so that its model can
 * count z from the centre outwards. Changing kDistance, kFirstStep or the detector's box means
 * checking the others.
 */
#include "content/floors/Stair.h"

#include "content/floors/FloorMeasures.h"
#include "content/props/PropKit.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "game/floor/DownstairTrigger.h"

using namespace FloorMeasures;
using namespace PropKit;

namespace {

/// From the room's centre: as far out as it can stand and still clear the wall, which it looks for 8 to 12 behind.
constexpr float kDistance = 9.6F;
// Models count z from the room's centre towards the wall.
constexpr float kFirstStep = 12.4F;
// World units.
constexpr float kWidth = 11;
constexpr int kSteps = 8;
constexpr float kRise = 0.75F;
constexpr float kTread = 1.4F;
// Eight steps of 0.75 make 6, and their treads of 1.4 put the landing at 12.4 + 11.2 = 23.6.
constexpr float kTop = kSteps * kRise;
constexpr float kLanding = kFirstStep + kSteps * kTread;
constexpr float kLandingDepth = 3;
constexpr Color kStone = Hex(0xF3EAD8);
constexpr Color kExitGreen = Hex(0x4CDB5C);

void Flight(MeshBuilder& m) {
    for (int step = 0; step < kSteps; ++step) {
        const float height = static_cast<float>(step + 1) * kRise;
        const float front = kFirstStep + static_cast<float>(step) * kTread;
        // Each step is a block from the floor up to its tread, so there is no gap below it. The
        // carpet lies 0.03 off the stone, above and in front, to keep the two from flickering.
        m.Paint(kStone).Box({0, height / 2, front + kTread / 2}, {kWidth, height, kTread});
        m.Paint(kRed).Plane({0, height + 0.03F, front + kTread / 2}, {6, kTread});
        Face(m.Paint(kRed.Darker(0.2F)), {0, height - kRise / 2, front - 0.03F}, {6, kRise});
    }
    m.Paint(kStone).Box({0, kTop / 2, kLanding + kLandingDepth / 2}, {kWidth, kTop, kLandingDepth});
    m.Paint(kRed).Plane({0, kTop + 0.03F, kLanding + kLandingDepth / 2}, {6, kLandingDepth});
}

void Banister(MeshBuilder& m) {
    const float x = kWidth / 2 - 0.4F;
    const Vec3 foot{x, 3, kFirstStep + 0.6F};
    const Vec3 head{x, kTop + 2.6F, kLanding};
    m.Sides(5).Paint(kBrass).Rod(foot, head, 0.25F).Sphere(foot, 0.5F);
    for (const float along : {0.0F, 0.33F, 0.66F, 1.0F}) {
        // A post's top meets the rail and its foot is 2.8 lower, slightly inside the stone. At the
        // head that is 8.6 - 2.8 = 5.8, under a landing at 6. A steeper rail or other steps could
        // leave posts hanging.
        m.Paint(kDarkWood).Box(Lerp(foot, head, along) - Vec3(0, 1.4F, 0), {0.4F, 2.8F, 0.4F});
    }
}

/// The bay that carries the flight outside the tower, and the lit doorway at its top.
void Bay(MeshBuilder& m) {
    const float back = kLanding + kLandingDepth;
    const float near = kHalfRoom - kWallThickness;
    // What the wall's opening leaves on either side of the flight. The cheeks fill it up to the
    // landing's height.
    const float cheek = (kGapWidth - kWidth) / 2;
    m.Paint(kStone.Darker(0.3F)).Box({0, -6, (kHalfRoom + back + 1) / 2}, {kGapWidth, 12, back + 1 - kHalfRoom});
    m.Gradient(kStone.Darker(0.2F), kStone).Box({0, 6.5F, back + 0.5F}, {kGapWidth, 13, 1});
    m.MirrorX([&] { m.Box({(kWidth + cheek) / 2, kTop / 2, (near + back) / 2}, {cheek, kTop, back - near}); });
    // The dark frame and the light both stand on the landing. The light is 1.2 narrower and 0.6
    // lower, so the frame shows at the sides and the top.
    Face(m.Paint(kDarkWood), {0, kTop + 3, back - 0.04F}, {8, 6});
    Face(m.Glow(Hex(0xFFE9A8)), {0, kTop + 2.7F, back - 0.08F}, {6.8F, 5.4F});
}

void Chevron(MeshBuilder& m, float z) {
    m.MirrorX([&] { m.Polygon({{0, 0.1F, z}, {0, 0.1F, z + 1.1F}, {2.6F, 0.1F, z - 0.5F}, {2.6F, 0.1F, z - 1.6F}}); });
}

void StairModel(MeshBuilder& m) {
    Flight(m);
    m.MirrorX([&] { Banister(m); });
    Bay(m);
    Chevron(m.Glow(kExitGreen), kFirstStep - 1.6F);
}

SceneObject& AddFlight(SceneObject& stair) {
    // The stair's own z points to the room's centre, so a step of kDistance along it leads back
    // there, and the half turn makes the model's z point at the wall.
    SceneObject& flight = stair.AddChild("Flight", {0, 0, kDistance}).SetLocalRotation(Yaw(180));
    AddMesh(flight, CachedMesh("Stair", StairModel));
    // Covers only the steps inside the room, from the first one to kHalfRoom; the rest of the
    // flight lies beyond the floor.
    flight.Add<NavObstacle>(Vec3(kWidth, kTop, kHalfRoom - kFirstStep),
                            Vec3(0, kTop / 2, (kFirstStep + kHalfRoom) / 2));
    return flight.SetActive(false);
}

SceneObject& AddDetector(SceneObject& stair) {
    SceneObject& detector = stair.AddChild("PlayerDetector").SetLayer("PlayerDetector");
    // Minus z is towards the wall here. The box reaches from 9.1 to 13.1 from the room's centre,
    // so it takes in the floor before the stair and the edge of the first step at 12.4.
    detector.Add<BoxCollider>(Vec3(kWidth, 4, 4), Vec3(0, 2, -1.5F)).SetTrigger(true);
    return detector.SetActive(false);
}

}  // namespace

void AddStair(SceneObject& room, Side side) {
    SceneObject& object = room.AddChild("Stair", Yaw(YawOf(side)) * kForward * kDistance);
    auto& stair = object.SetLocalRotation(Yaw(YawOf(side) + 180)).Add<DownstairTrigger>();
    stair.wall = object.AddChild("Shutter");  // Empty: until the stair opens, the room's own wall stands there.
    stair.stair = AddFlight(object);
    stair.meshRoot = stair.stair;
    stair.playerDetector = AddDetector(object);
}
