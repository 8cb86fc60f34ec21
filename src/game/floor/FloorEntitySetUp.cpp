// How a floor decides what each of its rooms holds.

#include <array>

#include "game/data/BaseData.h"
#include "game/data/GameData.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/RoomEntity.h"
#include "game/floor/Shares.h"
#include "game/flow/BuildingManager.h"
#include "vantor/tools/CoreExtensions.h"

using Vantor::TakeRandomItem;

namespace {

using Rooms = FloorEntity_New::Rooms;

// Matched with `rooms` by index, so the tutorial's floor must have at least four rooms, or `at`
// throws.
constexpr std::array kTutorialTypes{RoomType::Prepare, RoomType::Battle, RoomType::Cash, RoomType::Stair};
// Prepare, Stair and President are left out, so that chance cannot add another of them to a floor.
constexpr std::array kRandomTypes{RoomType::Battle, RoomType::Cash, RoomType::BattleAndCash};

/// Each of the `certain` types goes to one room, as far as there are rooms. The others are left to chance.
void DealTypes(Rooms rooms, std::initializer_list<RoomType> certain) {
    // `rooms` is a copy, so taking rooms out leaves the caller's list whole. Five rooms and two
    // certain types leave three for the random draw below.
    for (const RoomType type : certain) {
        if (!rooms.empty()) TakeRandomItem(rooms)->Type = type;
    }
    for (const auto room : rooms) room->Type = Vantor::GetRandomItem(kRandomTypes);
}

// Filters its own copy and keeps the order. Through `std::invoke` the test may be a lambda or a
// pointer to a member of RoomEntity.
template <class Test>
Rooms Where(Rooms rooms, Test test) {
    std::erase_if(rooms, [&](Ref<RoomEntity> room) { return !std::invoke(test, *room); });
    return rooms;
}

/// For the log: the pattern, filled with each room's name and value.
template <class Value>
std::string Listed(const Rooms& rooms, std::string_view pattern, Value RoomEntity::*value) {
    std::string text;
    for (const auto room : rooms) text += Filled(pattern, room->Object().Name(), ToText((*room).*value));
    return text;
}

}  // namespace

// The floor must have an object of that name below it, as the result of the search is used
// unchecked.
Rooms FloorEntity_New::RoomsOfArea(std::string_view area) const {
    return Object().Find(area)->GetAllInChildren<RoomEntity>();
}

bool FloorEntity_New::IsTopFloor() const {
    // The limit is an index, not a count: with a maximum of 2, the top floor is the one with index
    // 2.
    return floorIndex_ == BuildingManager::Instance().MaxFloorIndex;
}

void FloorEntity_New::AssignRoomTypes(bool isPresidentFloor) {
    if (GameData::IsFirstMatchTutorial() && floorIndex_ == 0) {
        for (std::size_t i = 0; i < kTutorialTypes.size(); ++i) rooms.at(i)->Type = kTutorialTypes[i];
    } else {
        // One room of this area gets the exit or the president, and its other rooms get random
        // types.
        DealTypes(RoomsOfArea("Room_Stair"), {isPresidentFloor ? RoomType::President : RoomType::Stair});
        RoomsOfArea("Room_Prepare").at(0)->Type = RoomType::Prepare;
        // Two or more rooms are sure to include a battle and a cash room; a single one becomes the
        // battle room.
        DealTypes(RoomsOfArea("Room_Normal"), {RoomType::Battle, RoomType::Cash});
    }
    Log::Info("房间类型分配结果（楼层{0}，{1}）：\n{2}", floorIndex_, isPresidentFloor ? "总统楼层" : "普通楼层",
              Listed(rooms, "房间{0}：{1}；", &RoomEntity::Type));
}

void FloorEntity_New::AssignUnknownRooms() {
    // Marks from an earlier call are wiped first, since the draw below only ever sets them.
    for (const auto room : rooms) room->IsUnknown = false;
    Rooms candidates = Where(
        rooms, [](const RoomEntity& room) { return room.Type != RoomType::Prepare && room.Type != RoomType::Stair; });
    // Drawn without repeats and stopped when the candidates run out: a count of 5 with 3
    // candidates marks 3.
    for (int i = 0; i < FloorUnknownCount && !candidates.empty(); ++i) TakeRandomItem(candidates)->IsUnknown = true;
    if (IsTopFloor()) {
        // These come on top of the rooms drawn above, so the top floor can have more unknown rooms
        // than `FloorUnknownCount`.
        for (const auto room : RoomsOfArea("Room_Stair")) room->IsUnknown = true;  // The leader may be in any of them.
    }
    Log::Info("神秘房间分配结果（楼层{0}，目标数量{1}）：\n{2}", floorIndex_, FloorUnknownCount,
              Listed(Where(rooms, &RoomEntity::IsUnknown), "房间{0}：IsUnknown={1}；", &RoomEntity::IsUnknown));
}

void FloorEntity_New::ShareOut() const {
    Log::Info("当前楼层 {0} 敌人数量 {1} 砖块数量 {2} 问号房间数量 {3}", floorIndex_, FloorEnemyCount, FloorBrickCount,
              FloorUnknownCount);
    // The two lists are filtered separately, so a room that passes both tests gets a share of
    // each.
    AllocateEnemies(Where(rooms, &RoomEntity::HasEnemies), FloorEnemyCount);
    AllocateBricks(Where(rooms, &RoomEntity::HasSafeBox), FloorBrickCount);
}

void FloorEntity_New::AllocateEnemies(const Rooms& enemyRooms, int totalEnemies) {
    if (enemyRooms.empty()) return;
    // Built in the order of `enemyRooms`, because the shares are handed back to the rooms by
    // index.
    std::vector<int> capacities;
    for (const auto room : enemyRooms) capacities.push_back(room->maxEnemyCount);
    const std::vector<int> shares = Shares::Enemies(capacities, totalEnemies);
    for (std::size_t i = 0; i < shares.size(); ++i) enemyRooms[i]->enemySpawnCount = shares[i];
    Log::Info("已分配敌人：总敌人 {0}，房间数 {1},\n各房间分配情况：{2}", totalEnemies, enemyRooms.size(),
              Listed(enemyRooms, "房间{0}：{1}个敌人；", &RoomEntity::enemySpawnCount));
}

void FloorEntity_New::AllocateBricks(const Rooms& brickRooms, int totalBricks) {
    if (brickRooms.empty()) return;
    const int safes = static_cast<int>(brickRooms.size());
    // The part that each room is given to begin with; Shares::Bricks takes it into account when it
    // splits the total.
    const int fixedBricks = Shares::FixedBricks(safes, totalBricks, BaseData::FloorGoldFixedRate());
    const std::vector<int> shares = Shares::Bricks(safes, totalBricks, fixedBricks);
    // Counts safes, not shares, so Shares::Bricks has to return one entry for each safe.
    for (int i = 0; i < safes; ++i) brickRooms[i]->brickCount = shares[i];
    Log::Info("已分配砖块：总砖块 {0}，房间数 {1}，初始分配每个房间 {2} 个。\n各房间分配情况：{3}", totalBricks, safes,
              fixedBricks, Listed(brickRooms, "房间{0}：{1}个砖块；", &RoomEntity::brickCount));
}
