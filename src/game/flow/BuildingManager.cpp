/*
 * Assembles the opponent's building from table rows and moves the match up through its floors.
 * `Init` starts a task that picks the buildings, loads one floor prefab at a time, writes each
 * floor's counts and starts the lowest. From then on `EnterNextFloor` runs a routine that blacks
 * out the screen, clears the old floor, starts the next one and begins its prepare phase. The
 * pool, enemy, brick and gold lists of the building row are read by storey, so each needs an entry
 * for every floor.
 */
#include "game/flow/BuildingManager.h"

#include <numeric>

#include "engine/nav/NavSurface.h"
#include "game/battle/BattleTargetingManager.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/data/tables/ListCell.h"
#include "game/floor/FloorEntity_New.h"
#include "game/flow/GameManager.h"
#include "game/ui/hud/View_InGameTipsPopup.h"
#include "game/ui/loading/View_Transitions.h"
#include "vantor/assets/AssetsManager.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/CoreExtensions.h"

namespace {

using Vantor::UIManager;

/// How often a floor that the building has already is drawn again, before it is allowed to repeat.
constexpr int kRedraws = 5;
constexpr float kFadeTime = 1;  ///< Seconds of black between two floors.

template <class Row, class Test>
std::vector<const Row*> RowsWhere(const Table<Row>& table, Test test) {
    // These point into the table itself, so they are good only while its rows stay where they are.
    std::vector<const Row*> rows;
    for (const Row& row : table) {
        if (test(row)) rows.push_back(&row);
    }
    return rows;
}

const Floor_Entity* ChooseFloor(int pool, const std::vector<const Floor_Entity*>& below) {
    const auto& floors = ExcelConfig::Instance().floor;
    // The tutorial ignores the pool and takes the floor rows by id, 1 for the lowest storey, 2 for
    // the next and so on, from the number already chosen.
    if (GameData::IsFirstMatchTutorial()) return &floors.At(static_cast<int>(below.size()) + 1);

    const auto candidates = RowsWhere(floors, [pool](const Floor_Entity& row) { return row.group_id == pool; });
    const Floor_Entity* row = Vantor::GetRandomItem(candidates);
    // Comparing addresses is enough, since both lists point into the same table. There are at most
    // six draws in all, so a pool with fewer floors than the building cannot hang the loop.
    for (int i = 0; i < kRedraws && Vantor::IndexOf(below, row) >= 0; ++i) row = Vantor::GetRandomItem(candidates);
    return row;
}

std::string IdsText(const std::vector<const Floor_Entity*>& rows) {
    std::string text;
    for (const Floor_Entity* row : rows) text += (text.empty() ? "" : ",") + ToText(row->id);
    return text;
}

/// Takes a copy, because each unit leaves the list that it came from.
void ClearAway(std::vector<Ref<RoleEntity>> units) {
    for (; !units.empty(); units.pop_back()) {
        RoleEntity& unit = *units.back();
        // An inactive unit skips `Clear` but still leaves the register below.
        if (unit.Object().IsActive()) unit.Clear();
        BattleTargetingManager::Instance().UnregisterRole(unit);  // `Clear` leaves a safe listed.
    }
}

}  // namespace

std::string BuildingManager::FloorAddress(std::string_view model) {
    return Formatted("Assets/Games/Prefabs/Floor/{}.prefab", model);
}

const std::shared_ptr<Material>& BuildingManager::MaterialFor(RoomState state) const {
    if (state == RoomState::UnReachable) return LockMat;
    // Every state other than `UnReachable` and `Cleaned` gets the normal material.
    return state == RoomState::Cleaned ? CleanedMat : NormalMat;
}

void BuildingManager::Init() {
    StartTask(Assemble());
}

void BuildingManager::ChooseBuildings() {
    const auto& buildings = ExcelConfig::Instance().building;
    const int trophies = GameManager::Instance().EnemyTrophy();
    playerBuildingEntity = buildings.At(GameData::BuildingIndex());
    // The upper bound is exclusive: with ranges of 0 to 100 and 100 to 200, an opponent with 100
    // trophies matches only the second.
    enemyBuildingEntity = *Vantor::GetRandomItem(RowsWhere(
        buildings, [=](const Building_Entity& row) { return row.score_min <= trophies && trophies < row.score_max; }));

    const Building_Entity& row = enemyBuildingEntity.value();
    // An index, not a count: a `floor_num` of 3 gives storeys 0, 1 and 2.
    MaxFloorIndex = row.floor_num - 1;
    Log::Info(
        "AI日志 初始化建筑，敌人奖杯{0} 敌人建筑id {1}, 奖杯数 {2} - {3}, 楼层数 {4},楼层池 {5}, 敌人数量 {6}, "
        "金砖数量 {7}, 金钱数量 {8}",
        trophies, row.id, row.score_min, row.score_max, row.floor_num, row.floor, row.enemy, row.brick, row.gold);
}

Task BuildingManager::Assemble() {
    for (const auto placed : Object().GetAllInChildren<FloorEntity_New>()) placed->Object().SetActive(false);
    ChooseBuildings();

    const std::vector<int> pools = ListCell::Ints(enemyBuildingEntity.value().floor);
    FloorRows rows;
    for (int storey = 0; storey <= MaxFloorIndex; ++storey) {
        rows.push_back(ChooseFloor(pools.at(storey), rows));
        // Storey 2 stands at a height of 2 * 20 = 40.
        const Vec3 position = kUp * (kStoreyHeight * static_cast<float>(storey));
        const AssetLoad load =
            Vantor::AssetsManager::InstantiateAsync(FloorAddress(rows.back()->model), position, {}, Object());
        // Each floor is waited for before the next is requested, which keeps them in storey order.
        // `ShareOut` relies on that order when it pairs `Floors` with `rows` by index.
        co_await Until([&] { return load.IsDone(); });
    }
    Log::Info("初始化建筑， 敌人楼层 {}", IdsText(rows));

    Floors = Object().GetAllInChildren<FloorEntity_New>();
    for (const auto floor : Floors) floor->Object().SetActive(floor == Floors.front());
    // The counts have to be on the floors before `StartFloor` initialises the first of them.
    ShareOut(rows);
    StartFloor(0);
}

void BuildingManager::ShareOut(const FloorRows& rows) {
    const std::vector<int> enemies = ListCell::Ints(enemyBuildingEntity.value().enemy);
    const std::vector<int> bricks = ListCell::Ints(enemyBuildingEntity.value().brick);
    const std::vector<int> gold = ListCell::Ints(enemyBuildingEntity.value().gold);
    TotalBrick = std::reduce(bricks.begin(), bricks.end());
    TotalGold = std::reduce(gold.begin(), gold.end());
    // Only the first number of the list is used.
    TotalCard = ListCell::Ints(enemyBuildingEntity.value().cards).at(0);

    for (std::size_t storey = 0; storey < rows.size(); ++storey) {
        FloorEntity_New& floor = *Floors.at(storey);
        // `at` throws if a list has fewer entries than the building has floors.
        floor.FloorEnemyCount = enemies.at(storey);
        floor.FloorBrickCount = bricks.at(storey);
        floor.FloorGoldCount = gold.at(storey);
        floor.FloorUnknownCount = rows[storey]->mark_num;
    }
}

void BuildingManager::StartFloor(int index) {
    currentFloorIndex = index;
    currentFloor = Floors.at(index);
    currentFloor->Object().SetActive(true);
    currentFloor->Init(index);
    // The bake begins once the floor is switched on and initialised. The routine waits for the
    // mesh by itself, so `StartFloor` returns without it.
    StartRoutine(BakeBuilding());
}

Routine BuildingManager::BakeBuilding() {
    navSurface->Bake();
    co_await Until([this] { return navSurface->HasMesh(); });
}

bool BuildingManager::EnterNextFloor() {
    // The flag stays set until the screen has faded back in, so a second request in the middle of
    // a change cannot skip a floor.
    if (!currentFloor || currentFloorIndex >= MaxFloorIndex || isChangingFloor_) return false;
    StartRoutine(ShowBlackTransition());
    return true;
}

Routine BuildingManager::ShowBlackTransition() {
    isChangingFloor_ = true;
    GameManager::Instance().StopBattle();
    UIManager::GetPage<View_InGameTipsPopup>()->ShowTip(View_InGameTipsPopup::kNextFloorTip);
    UIManager::ShowPage<View_Transitions>();
    const Ref<View_Transitions> curtain = UIManager::GetPage<View_Transitions>();
    curtain->ShowTranslateBlackUI(true);
    co_await Seconds(kFadeTime);

    // Both calls happen behind the black screen. `LeaveFloor` comes first because it works on
    // `currentFloor`, which `StartFloor` replaces.
    LeaveFloor();
    StartFloor(currentFloorIndex + 1);
    // Reads `currentFloorIndex` for its report, so the new floor must be set by now.
    GameManager::Instance().StartPrepare();
    curtain->ShowTranslateBlackUI(false);
    co_await Seconds(kFadeTime);

    curtain->HideTranslateBlackUI();
    isChangingFloor_ = false;
}

void BuildingManager::LeaveFloor() const {
    currentFloor->Object().SetActive(false);
    ClearAway(BattleTargetingManager::Instance().Players());
    ClearAway(BattleTargetingManager::Instance().Enemies());  // The debug panel can leave in the middle of a fight.
    // Pays the floor's whole gold count, whatever happened on it; once the match has ended, the
    // call adds nothing.
    GameManager::Instance().AddLevelGold(currentFloor->FloorGoldCount);
}
