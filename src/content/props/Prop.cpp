/*
 * Turns a PropDesign into scene objects, either as furniture that takes part in the fight or as a
 * mere look. BuildProp picks a builder by kind; each makes a body with a collider, puts the model
 * under it and sets up the breaking effect beside it. The components on the body then hold the
 * feedbacks to play. Collider and obstacle take their measures from SizeOf and MiddleOf, so the
 * two agree.
 */
#include "content/props/Prop.h"

#include "content/effects/UnitEffects.h"
#include "engine/core/NumberText.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/components/HealthComponent.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/floor/props/FurnitureEntity.h"
#include "game/floor/props/GlassEntity.h"

namespace {

/// A slide ignores walls, so there is only one, from a place that leaves room for it.
constexpr int kSlidingHits = 2;
/// Shots fly level at chest height, and should not pass over a table.
constexpr float kLeastHeight = 2.6F;

SceneObject& AddLook(SceneObject& parent, const PropDesign& design) {
    // Pieces of one design share a mesh, found by name. Two designs of the same name would ask for
    // the same entry.
    const MeshPtr mesh = CachedMesh(Formatted("Prop/{}", design.name), design.model);
    const bool isGlass = design.kind == PropKind::Glass;
    MeshRenderer& look = AddModel(parent, "Model", mesh, isGlass ? Material::Transparent() : nullptr);
    look.castShadows = !isGlass;
    // Added under the model, so they vanish with it when a solid piece breaks.
    if (design.addMovingParts) design.addMovingParts(look.Object());
    return look.Object();
}

// Raises the height only: a trolley of 2.4 becomes 2.6, while a rack of 5 stays as it is.
Vec3 SizeOf(const PropDesign& design) {
    return glm::max(design.size, Vec3(0, kLeastHeight, 0));
}

// Half the raised height, so that the box still starts on the floor.
Vec3 MiddleOf(const PropDesign& design) {
    return {0, SizeOf(design).y / 2, 0};
}

/// Its name lets a doorway, a stair or a safe clear it away.
SceneObject& AddBody(SceneObject& root, const PropDesign& design, std::string_view layer) {
    SceneObject& body = root.AddChild(Formatted("Furniture_{}", design.name)).SetLayer(layer);
    body.Add<BoxCollider>(SizeOf(design), MiddleOf(design)).SetTrigger(design.kind == PropKind::Glass);
    return body;
}

/// It lies beside the body, which is gone before the chips land.
FeedbackPlayer& AddBreaking(SceneObject& root, const PropDesign& design) {
    SceneObject& remains = root.AddChild("Remains");
    // Returns the player, so a caller can add steps of its own.
    return AddFeedback(remains)
        .Particles(AddDebris(remains, design.chips))
        .Sound(design.kind == PropKind::Glass ? "glass" : "furniture_break");
}

void BuildSolid(SceneObject& root, const PropDesign& design) {
    SceneObject& body = AddBody(root, design, "Obstacle");
    SceneObject& look = AddLook(body, design);
    // Kept as a Ref for the death feedback below, which switches it off to open the way.
    const Ref<NavObstacle> obstacle = body.Add<NavObstacle>(SizeOf(design), MiddleOf(design));
    body.Add<HealthComponent>();

    auto& role = body.Add<RoleEntity>();
    role.watchPoint = role.hitPoint = body.AddChild("HitPoint", MiddleOf(design));
    // Squashes the model and not the body, so the collider keeps its shape.
    role.FxHitFeedback = AddFeedback(body).Squash(look, 0.12F, 0.25F);
    role.FxDieFeedback_Enemy =
        AddBreaking(root, design).Activate(look, false).Call([obstacle] { obstacle->SetEnabled(false); });
}

// Gets no NavObstacle, unlike the other two kinds.
void BuildSliding(SceneObject& root, const PropDesign& design) {
    SceneObject& body = AddBody(root, design, "Furniture");
    AddLook(body, design);
    auto& furniture = body.Add<FurnitureEntity>();
    furniture.hp = kSlidingHits;
    furniture.FxBreak = AddBreaking(root, design);
}

void BuildGlass(SceneObject& root, const PropDesign& design) {
    SceneObject& body = AddBody(root, design, "TransparentFX");
    AddLook(body, design);
    // The collider is only a trigger, so the obstacle is what makes walkers go round.
    body.Add<NavObstacle>(SizeOf(design), MiddleOf(design));
    body.Add<GlassEntity>().FxBreak = AddBreaking(root, design);
}

}  // namespace

void BuildProp(SceneObject& root, const PropDesign& design) {
    // Has no default, so a new kind needs its own case here.
    switch (design.kind) {
        case PropKind::Solid: return BuildSolid(root, design);
        case PropKind::Sliding: return BuildSliding(root, design);
        case PropKind::Glass: return BuildGlass(root, design);
    }
}

void BuildScenery(SceneObject& root, const PropDesign& design) {
    // No body, collider or health, but moving parts still come along.
    AddLook(root, design);
}
