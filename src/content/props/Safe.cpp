/*
 * Assembles the safe as a unit with health, a collider and a navigation obstacle. The root holds
 * those parts, while the visible model is a child of it and the door a child of the model.
 * Feedbacks that shake, hop or scale the model therefore carry the door along and leave the root's
 * collider alone. The meshes are modelled in local space, with the front towards -z, and share the
 * size constants with the colliders.
 */
#include "content/props/Safe.h"

#include "content/effects/UnitEffects.h"
#include "content/props/PropKit.h"
#include "content/units/UnitOverhead.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/components/HealthComponent.h"
#include "game/battle/entities/RoleEntity.h"

using namespace PropKit;

namespace {

constexpr Vec3 kSize{4.4F, 4.8F, 3.8F};
constexpr float kFront = -kSize.z / 2;
constexpr float kDoorWidth = 3.5F;
constexpr float kMiddle = 2.6F;
constexpr Color kArmour = Hex(0x56688F);
constexpr Color kCrystal = Hex(0x4FD2FF);
/// Seconds for which it stands open, a little less than a wreck is kept.
constexpr float kShowTime = 1.6F;

void BodyModel(MeshBuilder& m) {
    Legs(m.Paint(kCharcoal), {1.6F, 1.3F}, 0.5F, 0.8F);
    // The foot is raised by 0.4 and the height cut by the same, so the top stays at 4.8. The legs
    // are 0.5 tall and run 0.1 into the body, which leaves no gap.
    Stand(m.Gradient(kArmour.Darker(0.2F), kArmour.Lighter(0.15F)), {0, 0.4F, 0}, kSize - Vec3(0, 0.4F, 0), 0.35F);
    // Each cube reaches 0.1 past the body on its three outer sides: 1.85 + 0.45 = 2.3 against a
    // half width of 2.2.
    m.Paint(kBrass).MirrorX([&] { m.MirrorZ([&] { m.Box({1.85F, 4.45F, 1.55F}, Vec3(0.9F)); }); });
    m.Sides(4).Faceted().Paint(kCrystal).Cone({0, kSize.y + 0.25F, 0}, 1.1F, 0.5F, 0.55F);
    Face(m.Paint(kCharcoal.Darker(0.4F)), {0, kMiddle, kFront - 0.02F}, {3.2F, 3.2F});
    m.Gradient(kBlue, kCrystal.Lighter(0.4F));
    // Here x is a place in the row and y is the row itself, three, two and one high. The top one
    // sits at 1.45 + 2 * 0.75 = 2.95. They reach 0.15 out of the front, which the closed door
    // hides.
    for (const Vec2& at : {Vec2(-1, 0), Vec2(0, 0), Vec2(1, 0), Vec2(-0.5F, 1), Vec2(0.5F, 1), Vec2(0, 2)}) {
        m.Box({at.x, 1.45F + at.y * 0.75F, kFront}, {0.9F, 0.65F, 0.3F});
    }
}

/// Hinged on its origin, and reaching along +x.
void DoorModel(MeshBuilder& m) {
    // Centred half a width from the hinge, so the door spans 0 to 3.5 along x and turning its
    // origin swings it from the edge.
    m.Paint(kSteel).Box({kDoorWidth / 2, 0, -0.2F}, {kDoorWidth, kDoorWidth, 0.5F}, 0.15F);
    m.Paint(kBrass).Repeat(2, {0, 2, 0}, [&] { m.Box({0, -1, -0.25F}, {0.45F, 0.8F, 0.6F}); });
    m.Group(At(kDoorWidth / 2, 0, -0.7F).AlongZ(), [&] {
        // Each bar runs through the centre, so three of them make six spokes, which reach past the
        // rim as handles.
        m.Sides(10).Torus({}, 0.95F, 0.17F).Around(3, [&] { m.Box({}, {2.6F, 0.2F, 0.2F}); });
        m.Paint(kRed).Cylinder({}, 0.4F, 0.6F);
    });
}

void AddFeedbacks(RoleEntity& safe, SceneObject& model, SceneObject& door) {
    SceneObject& root = safe.Object();
    ParticleSystem& dust = AddDustPuff(root);
    safe.FxAppearFeedback = AddFeedback(root).Scale(model, 0.2F, 1, 0.35F, Ease::OutBack).Particles(dust);
    safe.FxHitFeedback =
        AddFeedback(root).Shake(model, {0.2F, 0, 0.2F}, 0.15F).Flash(model, kWhite.WithAlpha(0.4F), 0.12F);
    safe.Sound_behit = AddFeedback(root).Sound("hit");
    safe.Sound_Die = AddFeedback(root).Sound("safe");
    // The loot shows while the safe stands open, so the wait has to come before the model shrinks
    // away.
    safe.FxDieFeedback_Enemy = AddFeedback(root)
                                   .Turn(door, Vec3(0), {0, 125, 0}, 0.35F, Ease::OutBack)
                                   .Hop(model, {0, 1.5F, 0}, 0.35F)
                                   .Particles(AddDebris(root, kCrystal))
                                   .Particles(AddStarBurst(root))
                                   .Wait(kShowTime)
                                   .Scale(model, 1, 0, 0.25F, Ease::InBack)
                                   .Particles(dust);
}

void BuildSafe(SceneObject& root) {
    root.Add<BoxCollider>(kSize, Vec3(0, kSize.y / 2, 0));
    root.Add<NavObstacle>(kSize, Vec3(0, kSize.y / 2, 0));  // It also sets how far off a baton can strike.
    SceneObject& model = AddModel(root, "Model", CachedMesh("Safe", BodyModel)).Object();
    // The hinge lies half a door left of the middle, at x = -1.75, so the closed door is centred
    // on the front.
    SceneObject& door = model.AddChild("Door", {-kDoorWidth / 2, kMiddle, kFront});
    AddMesh(door, CachedMesh("SafeDoor", DoorModel));
    AddHealthBar(root, kSize.y + 2.5F);
    root.Add<HealthComponent>();

    auto& safe = root.Add<RoleEntity>();
    // One child serves as both points, at the height of the door's middle.
    safe.watchPoint = safe.hitPoint = root.AddChild("HitPoint", {0, kMiddle, 0});
    AddFeedbacks(safe, model, door);
}

}  // namespace

Template SafeTemplate() {
    return {"Unit_Furniture_SafeBox", BuildSafe};
}
