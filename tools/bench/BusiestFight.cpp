/*
 * Stages a fight with a full squad against a full room and keeps it going. Prepare makes every
 * floor use the largest plan, starts a raid and fills the board. Begin then starts the storm,
 * enters rooms until enemies appear and gives both sides a huge amount of health. RequireFullCast
 * throws if anyone has fallen or the room is no longer active, so it is of use only after Begin.
 */
#include "bench/BusiestFight.h"

#include "bench/Saves.h"
#include "bench/TapWhenReady.h"
#include "content/floors/FloorAssets.h"
#include "engine/assets/AssetPaths.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/board/LoopNodeEntity.h"
#include "game/board/NodeEntity.h"
#include "game/board/NodeManager.h"
#include "game/board/UI_GameDownUI.h"
#include "game/data/CardIds.h"
#include "game/data/tables/TableSet.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/RoomEntity.h"
#include "game/floor/Squad.h"
#include "game/flow/BuildingManager.h"
#include "game/ui/hud/UI_StartButton.h"
#include "game/ui/hud/View_GamePage.h"
#include "playtest/PlaytestFailure.h"
#include "playtest/bot/RouteSense.h"
#include "playtest/bot/ShownPage.h"

namespace {

constexpr int kSoldiers = 12;
constexpr int kEnemies = 6;
constexpr float kEndlessHealth = 1e6F;
/// For the squad to come through the door and the camera to close in.
constexpr float kStormSeconds = 1.5F;

void UseOnlyTheLargestFloor() {
    std::vector<Floor_Entity>& rows = Service<TableSet>().floor.Data;
    // Held as a copy, since the loop below overwrites the rows it was chosen from. Size is the
    // number of rooms in the loaded plan.
    const Floor_Entity largest = std::ranges::max(rows, {}, [](const Floor_Entity& row) {
        return LoadFloorPlan(AssetPaths::Source() / "floors", row).rooms.size();
    });
    for (Floor_Entity& row : rows) row.model = largest.model;
}

void FillBoard() {
    NodeManager& board = NodeManager::Instance();
    int placed = 0;
    for (const auto slot : board.EmptySlots()) {
        NodeEntity& card = *Instantiate(board.barrackTemplate, slot->BuildingParent).Get<NodeEntity>();
        // The remainder is taken before the addition, so ids climb from kShield and start over
        // after kRobber cards.
        card.InitBuilding(CardIds::kShield + placed++ % CardIds::kRobber, Faction::Player, 1);
        slot->PlaceItem(card);
    }
    // Runs once, after the last card is in place, so it sees the full board.
    board.InitNodeBuff();
}

View_GamePage& Hud() {
    return *ShownPage<View_GamePage>();
}

FloorEntity_New& CurrentFloor() {
    return *BuildingManager::Instance().currentFloor;
}

Squad::Roles Cast() {
    // A copy, so adding the squad does not put soldiers into the room's own list of enemies.
    Squad::Roles cast = CurrentFloor().CurrentRoom().Enemies();
    cast.insert(cast.end(), Squad::Units().begin(), Squad::Units().end());
    return cast;
}

}  // namespace

void BusiestFight::Prepare(Driver& driver) {
    // Has to precede the raid, which reads the floor table. The board is filled last because the
    // two recruits take slots of their own.
    UseOnlyTheLargestFloor();
    StartRaid(driver);
    // It takes two recruits to unlock the start button.
    for (int i = 0; i < 2; ++i) TapWhenReady(driver, Hud().downUI->RerollButton());
    FillBoard();
}

void BusiestFight::Begin(Driver& driver) {
    // Set before the start button is tapped, so whichever room is entered first already has the
    // new count.
    for (const auto room : CurrentFloor().rooms) room->enemySpawnCount = kEnemies;
    TapWhenReady(driver, Hud().StartButton->StartButton());
    Hand hand(driver);
    driver.Until(
        [&] {
            // Checked before each choice, so no further room is chosen once the enemies are there.
            if (std::ssize(CurrentFloor().CurrentRoom().Enemies()) == kEnemies) return true;
            ChooseRoom(hand);
            return false;
        },
        "a room with enemies");
    // Waits until the enemies exist, because Cast lists only those present at the call.
    for (const auto unit : Cast()) unit->Health()->ApplySkillHp(kEndlessHealth);
    driver.Wait(kStormSeconds);
}

void BusiestFight::RequireFullCast() {
    const auto standing = std::ranges::count_if(Cast(), [](auto unit) { return !unit->IsDead(); });
    // All 12 + 6 = 18 units must be standing; a single loss makes the load smaller than the one
    // intended.
    if (standing != kSoldiers + kEnemies || CurrentFloor().CurrentRoom().State != RoomState::Activing) {
        throw PlaytestFailure(fmt::format("the busiest fight has {} units standing", standing));
    }
}
