/*
 * Describes a battle as a save record that holds a list of smaller records, one per trap. The
 * store walks each record through its `Fields`, which pairs every member with its saved name.
 */
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "game/data/Enums.h"

struct TrapData {
    Vec3 Pos{};
    Units_Type UnitType = Units_Type::None;
    int TrapLevel = 0;

    // The quoted names are the saved ones: a member may be renamed as long as its string stays the
    // same.
    void Fields(auto& field) {
        field("Pos", Pos);
        field("UnitType", UnitType);
        field("TrapLevel", TrapLevel);
    }
};

/// An interrupted battle. The game reads one when the save holds it, but writes none.
struct BattleData {
    int MapId = 0;
    int WaveId = 0;
    int MoneyCount = 0;
    std::vector<TrapData> TrapDatas;
    std::vector<int> Abilities;
    std::vector<int> ActivedAbilities;
    OrderedMap<Units_Type, int> TrapCostLevelDict;
    std::vector<Units_Type> TrapCards;
    int SoldierCount = 0;

    // The check of the save loads this record too, so a value of the wrong type in it stops the
    // start even though the result is dropped there.
    void Fields(auto& field) {
        field("MapId", MapId);
        field("WaveId", WaveId);
        field("MoneyCount", MoneyCount);
        field("TrapDatas", TrapDatas);
        field("Abilities", Abilities);
        field("ActivedAbilities", ActivedAbilities);
        field("TrapCostLevelDict", TrapCostLevelDict);
        field("TrapCards", TrapCards);
        field("SoldierCount", SoldierCount);
    }
};
