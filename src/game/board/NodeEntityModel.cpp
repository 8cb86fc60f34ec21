// The figure that stands on a card, and the pools that it comes from.

#include "engine/motion/FeedbackPlayer.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/components/HealthbarBehaviour.h"
#include "game/battle/effects/ParticlesController.h"
#include "game/battle/effects/PoolManager.h"
#include "game/battle/entities/FactionColors.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/board/NodeEntity.h"
#include "game/data/ConstData.h"
#include "game/data/tables/CardRows.h"
#include "game/ui/overhead/UiNodeBuilding.h"
#include "vantor/assets/AssetsManager.h"
#include "vantor/tools/ObjectTools.h"

using Vantor::Tools::FindChildRecursively;

namespace {

constexpr int kPoolCapacity = 2;
constexpr int kPoolMaximum = 10;

/// Unlike a unit, a card of no side has a dye of its own.
void WearColors(const SceneObject& root, Faction faction) {
    // The extra keyword is set after the dye, and only for a card of no side.
    root.ForEachInChildren<MeshRenderer>([&](MeshRenderer& renderer) {
        DyeFor(faction, renderer.OwnMaterial());
        if (faction == Faction::None) renderer.OwnMaterial().EnableKeyword(ConstData::MaterialKeyWords.back());
    });
}

}  // namespace

void NodeEntity::CreateSoldierPool(const std::string& modelName) {
    if (PoolManager::Instance().HasPool(modelName)) return;

    // Runs when the asset has loaded, perhaps after the caller has returned, so it holds its own
    // copy of the name.
    const auto createPools = [modelName](const Template* unit) {
        if (!unit) return;
        PoolManager::Instance().CreatePool(modelName, *unit, kPoolCapacity, kPoolMaximum);
        const auto soldier = unit->Inspect().Get<RoleEntity>();
        // The bullet and the hit effect are read from the unit's template, so they can be prepared
        // only once it has loaded. Either may be empty, and is then skipped by the function it
        // goes to.
        CreateBulletPool(soldier->BulletTemplate());
        LoadBulletHitEffect(soldier->BulletHitEffect());
    };
    Vantor::AssetsManager::LoadAssetAsync<Template>("Assets/Games/Prefabs/Units/Soldier/" + modelName + ".prefab",
                                                    {&PoolManager::Instance(), createPools});
}

void NodeEntity::CreateBulletPool(const Template& bullet) {
    if (bullet) PoolManager::Instance().CreatePool(bullet.Name(), bullet, kPoolCapacity, kPoolMaximum);
}

void NodeEntity::LoadBulletHitEffect(const Template& effect) {
    if (effect) ParticlesController::Instance().RegisterParticle(effect.Name(), effect);
}

void NodeEntity::InitSoldierNode(bool isCombine) {
    modelTask_.Stop();  // The model of the kind that it was may still be on its way.
    // Until the new figure arrives GetRoleEntity gives nothing, so its callers have to check.
    roleEntity_ = nullptr;
    // The old figure has to go before the task starts, because the task may place the new one
    // under the same node.
    Vantor::Tools::ClearChildrenImmediate(*soldierNode);
    modelTask_ = StartTask(ShowModelWhenPooled(isCombine));
}

// Looks for the pool once per frame and does not create it. CreateSoldierPool has to be called for
// this model by someone else, or the card goes on waiting without a figure.
Task NodeEntity::ShowModelWhenPooled(bool isCombine) {
    while (!PoolManager::Instance().HasPool(buildingConfig->unit_model)) co_await NextFrame();
    const Ref<SceneObject> unit = PoolManager::Instance().Get(buildingConfig->unit_model);
    // If the pool hands out nothing, the card stays without a figure and `roleEntity_` stays
    // empty.
    if (!unit) co_return;

    roleEntity_ = unit->Get<RoleEntity>();
    // Placed before the effects start, so they play where the figure stands.
    StandOnCard(*roleEntity_);
    PlayFeedback(isCombine ? roleEntity_->FxCombine : roleEntity_->FxAppearFeedback);
    if (uiNodeBuilding) PlayFeedback(isCombine ? uiNodeBuilding->Fx_combine : uiNodeBuilding->fx_show);
}

void NodeEntity::StandOnCard(RoleEntity& model) {
    SceneObject& unit = model.Object();
    // This is a battle unit used for display: its navigation, health bar and collider are turned
    // off, and whoever sends it into battle has to turn them on again.
    unit.Get<NavAgent>()->SetEnabled(false);
    // The position is relative to the card but the rotation is not, so the figure faces the same
    // way however the card is turned.
    unit.SetParent(soldierNode, false).SetLocalPosition({}).SetRotation(Yaw(kUnitYaw));
    if (const auto bar = unit.GetInChildren<HealthbarBehaviour>()) bar->Object().SetActive(false);
    unit.Get<CapsuleCollider>()->SetEnabled(false);
}

void NodeEntity::UpdateUVByFactionAndLevel() {
    const Ref<SceneObject> models = Object().Find("MMfNode");
    if (!models) return Log::Error("找不到 MMfNode 节点");
    // The child's index is the level itself: level 1 shows child 1, and child 0 stays hidden for a
    // card of level 1 or more.
    for (SceneObject& model : models->Children()) model.SetActive(model.SiblingIndex() == level);
    // Level 3 needs at least four children. When there are too few, the loop above has already
    // hidden them all.
    if (level >= models->ChildCount()) return Log::Error("ModelNode is null, level: {0}", level);

    const SceneObject& model = models->Child(level);
    // A card of no side shows neither part. A model may lack these parts, but a missing "UV" is
    // reported as an error.
    if (const auto part = FindChildRecursively(model, "Player")) part->SetActive(faction == Faction::Player);
    if (const auto part = FindChildRecursively(model, "Enemy")) part->SetActive(faction == Faction::Enemy);
    const Ref<SceneObject> dyed = FindChildRecursively(model, "UV");
    if (!dyed) return Log::Error("UV is null, level: {0}", level);
    WearColors(*dyed, faction);
}
