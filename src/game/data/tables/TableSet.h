#pragma once

#include <string_view>
#include <tuple>

#include "game/data/tables/Tables.h"

/// The keys of the Commons table.
namespace CommonKeys {

inline constexpr std::string_view kTrophyFactor = "k_value";
inline constexpr std::string_view kBrickHealthRate = "Brick_Health_Rate";
inline constexpr std::string_view kFloorGoldFixedRate = "Floor_Gold_Fixed_Rate";
inline constexpr std::string_view kSampleValue = "Sample_Value";
inline constexpr std::string_view kRankPlayerCount = "rank_player_count";

}  // namespace CommonKeys

/// Every table of a run. The app fills `Service<TableSet>()` before the first scene; the game reads it through
/// `ExcelConfig`.
struct TableSet {
    Tables::Units units{"Units"};
    Tables::UnitStar unitStar{"UnitStar"};
    Tables::Commons commons{"Commons"};
    Tables::Arena arena{"Arena"};
    Tables::Skill skill{"Skill"};
    Tables::RandomName randomName{"RandomName"};
    Tables::Card Card{"Card"};
    Tables::Building building{"Building"};
    Tables::Floor floor{"Floor"};
    Tables::Enhance Enhance{"Enhance"};
    Tables::RewardEnhance rewardEnhance{"RewardEnhance"};
    Tables::RewardProgress rewardProgress{"RewardProgress"};
    Tables::TrophyReward trophyReward{"TrophyReward"};
    Tables::SummonPrice summonPrice{"SummonPrice"};
    Tables::Layouts layouts{"Layouts"};
    Tables::BuildingRarity buildingRarity{"BuildingRarity"};
    Tables::AIDifficulty aiDifficulty{"AIDifficulty"};
    Tables::AIFormation aiFormation{"AIFormation"};
    Tables::Round round{"Round"};

    /// The value of the first Commons row with this key. Throws when there is none.
    float CommonValue(std::string_view key) const;

    template <class Visit>
    void ForEachTable(Visit visit) {
        std::apply([&](auto&... table) { (visit(table), ...); },
                   std::tie(units, unitStar, commons, arena, skill, randomName, Card, building, floor, Enhance,
                            rewardEnhance, rewardProgress, trophyReward, summonPrice, layouts, buildingRarity,
                            aiDifficulty, aiFormation, round));
    }
};
