#include "game/board/NodeEntity.h"

#include "engine/motion/FeedbackPlayer.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/components/HealthbarBehaviour.h"
#include "game/battle/effects/ParticlesController.h"
#include "game/battle/effects/PoolManager.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/data/CardIds.h"
#include "game/data/ConstData.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/flow/GameManager.h"
#include "game/ui/overhead/UiNodeBuilding.h"
#include "vantor/assets/AssetsManager.h"
#include "vantor/tools/CoreExtensions.h"
#include "vantor/tools/ObjectTools.h"

using Vantor::Tools::FindChildRecursively;

namespace {

constexpr int kPoolCapacity = 2;
constexpr int kPoolMaximum = 10;

// The tutorial's merge has to make a partner for the assault card that is on the board.
constexpr int kTutorialMergeRound = 2;
constexpr int kTutorialMergeLevel = 2;

void WearColors(const SceneObject& root, Faction faction) {
    const auto& keywords = ConstData::MaterialKeyWords;
    const int chosen = faction == Faction::Player ? 0 : faction == Faction::Enemy ? 1 : 2;
    root.ForEachInChildren<MeshRenderer>([&](MeshRenderer& renderer) {
        for (const std::string_view keyword : keywords) renderer.OwnMaterial().DisableKeyword(keyword);
        renderer.OwnMaterial().EnableKeyword(keywords[chosen]);
    });
}

}  // namespace

void NodeEntity::CreateSoldierPool(const std::string& modelName) {
    if (PoolManager::Instance().HasPool(modelName)) return;

    const auto createPools = [modelName](const Template* unit) {
        if (!unit) return;
        PoolManager::Instance().CreatePool(modelName, *unit, kPoolCapacity, kPoolMaximum);
        const auto soldier = unit->Inspect().Get<RoleEntity>();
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

void NodeEntity::InitBuilding(int id, Faction side, int startLevel) {
    faction = side;
    level = startLevel;
    building = Get<INode>();
    TakeKind(id);
    maxLevel = buildingConfig->max_star;
    InitEnergy();
    PlayFeedback(SOUND_Finish);

    uiNodeBuilding = Object().GetInChildren<UiNodeBuilding>();
    if (uiNodeBuilding) {
        uiNodeBuilding->Init(*this, energy, maxEnergy);
    } else {
        Log::Warning("[BuildingEntity] {} 没有找到 UiNodeBuilding 组件", Object().Name());
    }
    InitSoldierNode(false);
}

void NodeEntity::LevelUp() {
    ++level;
    PlayFeedback(SOUND_Upgrade);
    TakeKind(DrawMergedKind());
    if (uiNodeBuilding) {
        uiNodeBuilding->UpdateLevel(level);
        uiNodeBuilding->Init(*this, energy, maxEnergy);
    }
    InitSoldierNode(true);
}

int NodeEntity::DrawMergedKind() const {
    if (!GameData::IsFirstMatchTutorial()) return Vantor::GetRandomItem(GameData::BattleCard());
    const bool isTaughtMerge = GameManager::Instance().CurrentRound() == kTutorialMergeRound &&
                               cardId == CardIds::kShield && level == kTutorialMergeLevel;
    return isTaughtMerge ? CardIds::kAssault : cardId;
}

void NodeEntity::TakeKind(int id) {
    cardId = id;
    buildingConfig = &ExcelConfig::Instance().units.At(id);
    rarity_ = buildingConfig->rarity;
    if (building) building->Init(*this);
}

void NodeEntity::SetSkillLevel(int bondLevel, const BondLines& lines) {
    skillLevel_ = bondLevel;
    if (!uiNodeBuilding) return;
    uiNodeBuilding->SetBondState(bondLevel > 0);
    uiNodeBuilding->SetLineState(lines);
}

void NodeEntity::InitSoldierNode(bool isCombine) {
    modelTask_.Stop();  // The model of the kind that it was may still be on its way.
    roleEntity_ = nullptr;
    Vantor::Tools::ClearChildrenImmediate(*soldierNode);
    modelTask_ = StartTask(ShowModelWhenPooled(isCombine));
}

Task NodeEntity::ShowModelWhenPooled(bool isCombine) {
    while (!PoolManager::Instance().HasPool(buildingConfig->unit_model)) co_await NextFrame();
    const Ref<SceneObject> unit = PoolManager::Instance().Get(buildingConfig->unit_model);
    if (!unit) co_return;

    roleEntity_ = unit->Get<RoleEntity>();
    StandOnCard(*roleEntity_);
    PlayFeedback(isCombine ? roleEntity_->FxCombine : roleEntity_->FxAppearFeedback);
    if (uiNodeBuilding) PlayFeedback(isCombine ? uiNodeBuilding->Fx_combine : uiNodeBuilding->fx_show);
}

void NodeEntity::StandOnCard(RoleEntity& model) {
    SceneObject& unit = model.Object();
    unit.Get<NavAgent>()->SetEnabled(false);
    unit.SetParent(soldierNode, false).SetLocalPosition({}).SetRotation(Yaw(kUnitYaw));
    if (const auto bar = unit.GetInChildren<HealthbarBehaviour>()) bar->Object().SetActive(false);
    unit.Get<CapsuleCollider>()->SetEnabled(false);
}

void NodeEntity::UpdateUVByFactionAndLevel() {
    const Ref<SceneObject> models = Object().Find("MMfNode");
    if (!models) return Log::Error("找不到 MMfNode 节点");
    for (SceneObject& model : models->Children()) model.SetActive(model.SiblingIndex() == level);
    if (level >= models->ChildCount()) return Log::Error("ModelNode is null, level: {0}", level);

    const SceneObject& model = models->Child(level);
    if (const auto part = FindChildRecursively(model, "Player")) part->SetActive(faction == Faction::Player);
    if (const auto part = FindChildRecursively(model, "Enemy")) part->SetActive(faction == Faction::Enemy);
    const Ref<SceneObject> dyed = FindChildRecursively(model, "UV");
    if (!dyed) return Log::Error("UV is null, level: {0}", level);
    WearColors(*dyed, faction);
}
