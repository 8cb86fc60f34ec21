// How a room dresses itself. Being chosen, its encounter and its clearing have files of their own.

#include "game/floor/RoomEntity.h"

#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/floor/DownstairTrigger.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/RoomIcon.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GameManager.h"
#include "game/services/AnalyticsWrap.h"
#include "game/ui/SpriteLoading.h"
#include "vantor/tools/CoreExtensions.h"

namespace {

constexpr float kFurnitureHealth = 10;

// A style whose part lacks the expected name falls back on the order of its children: 0 for
// furniture, 1 for cash, 2 for enemies. Reordering the children of such a style would swap its
// parts.
SceneObject& PartOf(const SceneObject& style, std::string_view name, int usualIndex) {
    const Ref<SceneObject> named = style.Find(name);
    return named ? *named : style.Child(usualIndex);
}

}  // namespace

// Decides both whether `Init` collects spawn areas and whether `ActiveRoom` spawns defenders. The
// two must agree, since `DrawSpawnPoint` needs at least one area.
bool RoomEntity::HasEnemies() const {
    using enum RoomType;
    return Type == Battle || Type == BattleAndCash || Type == RoomType::Stair || Type == President;
}

// The floor must have set `Type` and `IsUnknown`, and be the building's current floor with its
// `rooms` filled. The style comes before the furniture, spawn areas and renderers, because it
// picks the roots that those steps search.
void RoomEntity::Init() {
    State = Type == RoomType::Prepare ? RoomState::Reachable : RoomState::UnReachable;
    roomIndex = Vantor::IndexOf(BuildingManager::Instance().currentFloor->rooms, this);
    SetRoomStyle();
    SetStair();
    SetFurniture();
    if (HasEnemies()) FindSpawnAreas();
    InitIcon();
    if (m_fxCanSelect) m_fxCanSelect->SetActive(false);
    FindMeshRenderers();
    UpdateMeshRenderers();
    m_isDragging = false;
}

void RoomEntity::SetRoomStyle() {
    const SceneObject& style = styleRoot->Child(Random::Range(0, styleRoot->ChildCount()));
    for (SceneObject& child : styleRoot->Children()) child.SetActive(&child == &style);
    furnitureRoot = PartOf(style, "Furniture", 0);
    cashRoot = PartOf(style, "Cash", 1);
    enemyRoot = PartOf(style, "Enemy", 2);
    // The start room stands empty, whatever style was drawn.
    furnitureRoot->SetActive(Type != RoomType::Prepare);
}

// `stair` stays set in a room of another type, only hidden, so users of it test `Type` as well.
void RoomEntity::SetStair() {
    stair = Object().GetInChildren<DownstairTrigger>();
    if (Type != RoomType::Stair) {
        if (stair) stair->HideStair();
        return;
    }
    // The room stays playable: once it is cleared, `GoDownstair` finds no stair and enters the
    // next floor directly.
    if (!stair) return Log::Error("楼梯房没有绑定楼梯");
    stair->room = this;
    stair->ShowStair();
    stair->UpdateMeshRenderers(State);
}

void RoomEntity::SetFurniture() const {
    static const Units_Entity row{.hp = kFurnitureHealth};
    for (const auto prop : furnitureRoot->GetAllInChildren<RoleEntity>()) prop->Init(row, Faction::None, true);
}

// The two lists run in step, one entry per area. A collider 8 wide is stored as 4, so a spawn
// point lies up to 4 to either side of the centre.
void RoomEntity::FindSpawnAreas() {
    for (const SceneObject& area : enemyRoot->Children()) {
        spawnCenterPos.push_back(area.Position());
        spawnAreaSize.push_back(area.Get<BoxCollider>()->Size() / 2.0F);
    }
}

void RoomEntity::InitIcon() {
    RefreshIconVisible(false);
    const auto address = RoomIconAddress(Type, IsUnknown);
    if (address && m_imgType) LoadSpriteInto(m_imgType, *address);
}

void RoomEntity::RefreshIconVisible(bool visible) const {
    if (m_goImgType) m_goImgType->SetActive(visible);
}

// Only the drawn style's furniture is collected, so this has to follow `SetRoomStyle`.
void RoomEntity::FindMeshRenderers() {
    for (const auto root : {roomRoot, wallRoot, furnitureRoot}) {
        root->ForEachInChildren<MeshRenderer>([this](MeshRenderer& found) { meshRenderers.emplace_back(found); });
    }
}

void RoomEntity::UpdateMeshRenderers() const {
    const MaterialPtr& material = BuildingManager::Instance().MaterialFor(State);
    for (const auto renderer : meshRenderers) {
        if (renderer) renderer->sharedMaterial = material;  // Furniture that broke is gone.
    }
}

void RoomEntity::ReportProgress(std::string_view pattern) const {
    const BuildingManager& building = BuildingManager::Instance();
    const GameManager& match = GameManager::Instance();
    // Floors are reported from 1: on floor index 0, after the second choice, "floor_{0}_fight_{1}"
    // becomes "floor_1_fight_2".
    const std::string progress = Filled(pattern, building.currentFloorIndex + 1, building.currentFloor->fightTimes);
    AnalyticsWrap::DesignEvent(match.BuildingLv(), progress, match.AIDifficulty());
}
