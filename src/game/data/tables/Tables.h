#pragma once

#include "game/data/tables/CardRows.h"
#include "game/data/tables/ProgressRows.h"
#include "game/data/tables/RaidRows.h"
#include "game/data/tables/ReserveRows.h"
#include "game/data/tables/Table.h"

namespace Tables {

using Units = Table<Units_Entity>;
using UnitStar = Table<UnitStar_Entity>;
using Commons = Table<Commons_Entity>;
using Arena = Table<Arena_Entity>;
using Skill = Table<Skill_Entity>;
using RandomName = Table<RandomName_Entity>;
using Card = Table<Card_Entity>;
using Building = Table<Building_Entity>;
using Floor = Table<Floor_Entity>;
using Enhance = Table<Enhance_Entity>;
using RewardEnhance = Table<RewardEnhance_Entity>;
using RewardProgress = Table<RewardProgress_Entity>;
using TrophyReward = Table<TrophyReward_Entity>;
using SummonPrice = Table<SummonPrice_Entity>;
using Layouts = Table<Layouts_Entity>;
using BuildingRarity = Table<BuildingRarity_Entity>;
using AIDifficulty = Table<AIDifficulty_Entity>;
using AIFormation = Table<AIFormation_Entity>;
using Round = Table<Round_Entity>;
using Cost = Table<Cost_Entity>;
using Level = Table<Level_Entity>;
using Wave = Table<Wave_Entity>;
using Weight = Table<Weight_Entity>;

}  // namespace Tables
