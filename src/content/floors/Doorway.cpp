/*
 * Builds a double door that can be kicked in from either side and wires its parts into a
 * DoorEntity_Trigger. Both sides get a trigger, a set of standing points and a kick animation,
 * mirrored by a `side` of 1 or -1. The seal that blocks the way is separate from the visible
 * leaves, so the animation alone does not clear the passage. The two kicks share the same leaves
 * and splinters.
 */
#include "content/floors/Doorway.h"

#include "content/effects/UnitEffects.h"
#include "content/floors/DoorIcons.h"
#include "content/floors/FloorMeasures.h"
#include "content/props/PropKit.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "game/floor/DoorEntity_Trigger.h"

using namespace FloorMeasures;
using namespace PropKit;

namespace {

// World units.
constexpr float kJambWidth = 1.8F;
constexpr float kJambDepth = 2.2F;
// Two leaves of this width exactly fill the opening between the jambs.
constexpr float kLeafWidth = kGapWidth / 2 - kJambWidth;
constexpr float kLeafHeight = 4.4F;
constexpr float kOpenAngle = 110;     ///< Degrees.
constexpr float kSwingTime = 0.35F;   ///< Seconds.
constexpr float kShatterTime = 0.2F;  ///< Seconds.
constexpr float kLeafFlight = 4;      ///< How far a kicked-in leaf flies.
constexpr Color kLeafColor = Hex(0xE0873C);

/// Across the doorway and away from it; the kicker's place first.
constexpr std::array<Vec2, 12> kLineUp{{{0, 3.2F},
                                        {-3.7F, 3.6F},
                                        {3.7F, 3.6F},
                                        {-1.8F, 6.6F},
                                        {1.8F, 6.6F},
                                        {-5.5F, 6.8F},
                                        {5.5F, 6.8F},
                                        {0, 10},
                                        {-3.5F, 10},
                                        {3.5F, 10},
                                        {-6.8F, 10},
                                        {6.8F, 10}}};

/// Hinged on its origin, and reaching along +x.
void LeafModel(MeshBuilder& m) {
    const float middle = kLeafWidth / 2;
    m.Gradient(kLeafColor.Darker(0.12F), kLeafColor.Lighter(0.08F));
    // Each leaf is 0.06 short at both ends, which leaves a slit of 0.12 where the two meet.
    m.Box({middle, kLeafHeight / 2, 0}, {kLeafWidth - 0.12F, kLeafHeight, 0.7F});
    m.MirrorZ([&] {
        // The leaf's surface is at 0.35, so panels at 0.38 and the pane at 0.41 lie just in front
        // of one another.
        Face(m.Paint(kLeafColor.Darker(0.24F)), {middle - 0.3F, 1.2F, -0.38F}, {4, 1.3F});
        Face(m, {middle - 0.3F, 3.1F, -0.38F}, {4, 1.6F});
        Face(m.Glow(Hex(0xBFE6FF)), {middle - 0.3F, 3.1F, -0.41F}, {3.5F, 1.15F});
    });
    // At 1.3 deep against the leaf's 0.7, the handle sticks out 0.3 on both faces.
    m.Paint(kBrass).Box({kLeafWidth - 0.65F, 2.2F, 0}, {0.35F, 1.4F, 1.3F});
}

void FrameModel(MeshBuilder& m) {
    m.Paint(kSteel).Plane({0, 0.04F, 0}, {kGapWidth, 2 * kWallThickness});
    m.MirrorX([&] {
        // Puts the jamb's outer edge on the edge of the gap.
        const float x = (kGapWidth - kJambWidth) / 2;
        m.Gradient(kDarkWood, kWood).Box({x, 2.4F, 0}, {kJambWidth, 4.8F, kJambDepth});
        m.Paint(kPaper).Taper({x, 5.05F, 0}, {kJambWidth + 0.4F, 0.5F, kJambDepth + 0.4F}, {1.3F, 1.7F});
    });
}

void AddFrame(SceneObject& root) {
    AddModel(root, "Frame", CachedMesh("DoorFrame", FrameModel));
    for (const float side : {-1.0F, 1.0F}) {
        // The frame is only a model; these boxes are what blocks at the jambs, and they are not
        // part of the seal.
        root.AddChild("Jamb", {side * (kGapWidth - kJambWidth) / 2, kBarrierHeight / 2, 0})
            .SetLayer("Obstacle")
            .Add<BoxCollider>(Vec3(kJambWidth, kBarrierHeight, kJambDepth));
    }
}

/// Stops walkers, sight and shots until the door opens.
SceneObject& AddSeal(SceneObject& root) {
    const Vec3 size{kGapWidth, kBarrierHeight, 2 * kWallThickness};
    // Raised by half its height so that the box stands on the floor. The obstacle and the collider
    // share one size and one object.
    SceneObject& seal = root.AddChild("Seal", {0, size.y / 2, 0}).SetLayer("Obstacle");
    seal.Add<NavObstacle>(size);
    seal.Add<BoxCollider>(size);
    return seal;
}

SceneObject& AddLeaf(SceneObject& root, float side) {
    SceneObject& hinge = root.AddChild("Hinge", {side * kLeafWidth, 0, 0});
    // The model reaches along +x from its hinge, so the right leaf is turned round to reach
    // inward. Both then end at the middle.
    AddModel(hinge, "Leaf", CachedMesh("DoorLeaf", LeafModel)).Object().SetLocalRotation(Yaw(side > 0 ? 180 : 0));
    return hinge;
}

// Below, `side` is 1 for the doorway's +z, which is its forward side, and -1 for the other.

/// It covers the kicker's place, so the door opens without his having to walk into the seal.
SceneObject& AddTrigger(SceneObject& root, float side) {
    // The box is 4 deep around 3.2, so it covers 1.2 to 5.2 from the doorway's middle.
    SceneObject& trigger = root.AddChild("Trigger", {0, 0, side * kLineUp[0].y}).SetLayer("PlayerDetector");
    trigger.Add<BoxCollider>(Vec3(2 * kLeafWidth, 4, 4), Vec3(0, 2, 0)).SetTrigger(true);
    return trigger;
}

SceneObject& AddLineUp(SceneObject& root, std::string name, float side) {
    SceneObject& points = root.AddChild(std::move(name), {0, 0, side * kLineUp[0].y});
    for (const Vec2& place : kLineUp) {
        // Points are relative to the kicker's place, which becomes zero: the one at 10 is stored
        // as 6.8. On the +z side they are turned round to face the door.
        points.AddChild("Point", {place.x, 0, side * (place.y - kLineUp[0].y)})
            .SetLocalRotation(Yaw(side > 0 ? 180 : 0));
    }
    return points;
}

/// The leaves fly open, off their hinges and into splinters, so that they stand in nobody's way.
FeedbackPlayer& AddKick(SceneObject& root, std::array<SceneObject*, 2> hinges, ParticleSystem& splinters, float side) {
    FeedbackPlayer& kick = AddFeedback(root).Particles(splinters);
    for (SceneObject* hinge : hinges) {
        // Read while the hinge is still at rest. The sign mirrors the two leaves, and `side` makes
        // both swing away from the kicker.
        const float outward = hinge->LocalPosition().x > 0 ? 1 : -1;
        kick.Turn(*hinge, Vec3(0), {0, -outward * side * kOpenAngle, 0}, kSwingTime, Ease::OutCubic)
            .Move(*hinge, Vec3(0), {0, 0, -side * kLeafFlight}, kSwingTime + kShatterTime)
            .Hop(*hinge, kUp * 1.5F, kSwingTime + kShatterTime);
    }
    // The shrinking begins when the swing ends and takes 0.2 seconds, so it finishes with the
    // flight at 0.55.
    kick.Wait(kSwingTime);
    for (SceneObject* hinge : hinges) kick.Scale(*hinge, 1, 0.1F, kShatterTime, Ease::InQuad);
    // Holds back the switching off until the shrinking is done; without it the leaves would vanish
    // early.
    kick.Then();
    for (SceneObject* hinge : hinges) kick.Activate(*hinge, false);
    return kick;
}

void AddLeaves(DoorEntity_Trigger& door) {
    SceneObject& root = door.Object();
    const std::array hinges{&AddLeaf(root, -1), &AddLeaf(root, 1)};
    ParticleSystem& splinters = AddDebris(root, kLeafColor);
    door.ForwardFx = AddKick(root, hinges, splinters, 1);
    door.BackwardFx = AddKick(root, hinges, splinters, -1);
    // A player of its own, so the sound is not tied to either direction's kick.
    door.SoundDestory = AddFeedback(root).Sound("door_kick");
}

}  // namespace

// The component comes first because the later steps store their parts in it, and AddLeaves and
// AddDoorIcons reach the root through it.
void BuildDoorway(SceneObject& root) {
    auto& door = root.Add<DoorEntity_Trigger>();
    door.trigger = AddTrigger(root, 1);
    door.trigger2 = AddTrigger(root, -1);
    door.forwardRoot = AddLineUp(root, "ForwardPoints", 1);
    door.backwardRoot = AddLineUp(root, "BackwardPoints", -1);
    door.navmeshObstacle = AddSeal(root);
    AddFrame(root);
    AddLeaves(door);
    AddDoorIcons(door, kLeafHeight);
}
