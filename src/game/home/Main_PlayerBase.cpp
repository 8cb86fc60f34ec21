/*
 * Sets up the base from the saved BuildingIndex, which counts the finished rows of the building
 * table. Init restores each building's level first, then ShowNextBuilding finds the row after that
 * index and makes its building the selectable one. Finished buildings call ShowNextBuilding again
 * to move on. Prisoners are placed once their template has loaded.
 */
#include "game/home/Main_PlayerBase.h"

#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/home/Main_Building.h"
#include "game/home/Role_ArrestEntity.h"
#include "game/ui/overhead/UINodeMainBuilding.h"
#include "vantor/assets/AssetsManager.h"

namespace {

/// The one building whose levels replace each other; those of the others add up.
constexpr int kHeadquarters = 1;

// Later rows overwrite earlier ones, so the last finished row for the model decides. If rows 1 to
// 3 are Building1 level 1, Building2 level 1 and Building1 level 2, an index of 3 gives Building1
// level 2, Building2 level 1 and Building3 level 0.
int BuiltLevelOf(std::string_view model) {
    int level = 0;
    for (int id = 1; id <= GameData::BuildingIndex(); ++id) {
        const Building_Entity* row = ExcelConfig::Instance().building.Get(id);
        if (row && row->model == model) level = row->level;
    }
    return level;
}

}  // namespace

std::string Main_PlayerBase::BuildingName(int index) {
    return Formatted("Building{}", index);
}

void Main_PlayerBase::Init() {
    for (int index = 1; index <= kBuildingCount; ++index) InitBuilding(index);
    // Needs the levels set above, because the saved share is drawn on the model after the current
    // level.
    ShowNextBuilding();
    if (GameData::BuildingIndex() == 0 && GameData::Brick() > 0) {
        // Has to come after ShowNextBuilding, since OpenConstruction ignores a building that is
        // not selectable.
        Object().Find(BuildingName(kHeadquarters))->Get<Main_Building>()->OpenConstruction();
    }
    // Prepared before the load starts, because PlacePrisoners reads these records in its callback.
    GameData::InitArrestData();
    Vantor::AssetsManager::LoadAssetAsync<Template>(kPrisonerAddress, {this, &Main_PlayerBase::PlacePrisoners});
}

void Main_PlayerBase::InitBuilding(int index) const {
    const std::string name = BuildingName(index);
    SceneObject& building = Object().Find(name)->SetActive(true);
    building.Get<Main_Building>()->Init(BuiltLevelOf(name), index, index == kHeadquarters);
}

void Main_PlayerBase::ShowNextBuilding() {
    for (const SceneObject& child : Object().Children()) {
        if (const auto building = child.Get<Main_Building>()) building->UINode()->HidePrice();
    }
    // Releases the previous target before it is replaced. If nothing is left to build, no building
    // stays selectable.
    ForceSetCannotSelect();
    const Project next = FindNextProject();
    buildingToBuild = next.building;
    if (buildingToBuild && next.row) buildingToBuild->SetNext(*next.row);
}

void Main_PlayerBase::ForceSetCannotSelect() {
    if (buildingToBuild) buildingToBuild->SetCannotSelect();
}

Main_PlayerBase::Project Main_PlayerBase::FindNextProject() const {
    const auto& rows = ExcelConfig::Instance().building;
    const int nextId = GameData::BuildingIndex() + 1;
    // With 20 rows and an index of 20, the next id is 21 and there is no project.
    if (rows.Count() < nextId) {
        Log::Error("没有更多建筑可以建造");
        return {};
    }
    const Building_Entity* row = rows.Get(nextId);
    if (!row) return {};
    const Ref<SceneObject> child = Object().Find(row->model);
    if (!child) {
        Log::Error("在Main_PlayerBase下未找到名称为{}的建筑", row->model);
        return {};
    }
    return {row, child->Get<Main_Building>()};
}

Vec3 Main_PlayerBase::GetRandomPos() const {
    // Cosmetic, so that the time spent at home does not change the next raid.
    const Vec2 offset = Random::Cosmetic().InsideUnitCircle() * kCageRadius;
    // The circle's second axis becomes z, which keeps the point at the height of m_tsCage.
    return m_tsCage->Position() + Vec3(offset.x, 0, offset.y);
}

void Main_PlayerBase::PlacePrisoners(const Template* prisoner) const {
    if (!prisoner) return;
    for (const EnemyArrestData& record : GameData::ArrestData()) {
        const SceneObject& figure = Instantiate(*prisoner, GetRandomPos(), Quat());
        if (const auto role = figure.Get<Role_ArrestEntity>()) role->Init(record);
    }
}
