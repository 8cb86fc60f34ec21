#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "game/data/save/ConstStrings.h"
#include "game/data/save/SaveRecords.h"
#include "game/data/save/Saved.h"

/// No saved count goes beyond this, so that the game can add to one, or scale it, without overflow.
inline constexpr int kMaxSavedCount = 1'000'000'000;

/// A sum that stops at `kMaxSavedCount`.
constexpr int CappedSum(int count, int change) {
    return static_cast<int>(std::clamp<long long>(0LL + count + change, -kMaxSavedCount, kMaxSavedCount));
}

/// The values behind `GameData`, each as a new player has it. Only `GameData` and the save's check use this.
struct PlayerState {
    Saved<std::chrono::sys_seconds> loginTime{ConstStrings::LoginTime};
    Saved<int> loginIndex{ConstStrings::LoginIndex};
    Saved<std::string> playerName{ConstStrings::PlayerName};
    Saved<int> playerAvatar{ConstStrings::PlayerAvatar, 1};
    Saved<int> money{ConstStrings::Money};
    Saved<int> gold{ConstStrings::Gold};
    Saved<int> brick{ConstStrings::Brick};
    Saved<int> buildingIndex{ConstStrings::BuildingIndex};
    Saved<int> buildingCache{ConstStrings::BuildingCache};
    Saved<int> trophy{ConstStrings::Trophy};
    Saved<bool> isMusicOn{ConstStrings::IsMusicOn, true};
    Saved<bool> isSfxOn{ConstStrings::IsSfxOn, true};
    Saved<bool> isVibrationOn{ConstStrings::IsVibrationOn, true};
    Saved<std::array<int, 2>> levelAndWave{ConstStrings::Level, {1, 0}};
    Saved<int> playLevel{ConstStrings::PlayLevel, 1};
    Saved<std::vector<int>> trophyRewardClaimed{ConstStrings::TrophyRewardClaimed, {1}};
    Saved<std::vector<int>> enhanceRewardClaimed{ConstStrings::EnhanceRewardClaimed};
    Saved<EnhanceSteps> enhanceData{ConstStrings::EnhanceData};
    Saved<EnhanceProfits> enhanceProfit{ConstStrings::EnhanceProfit};
    Saved<CardAttributes> _attributeData{ConstStrings::AttributeData};
    Saved<CardCatalogue> heroCardData{ConstStrings::HeroCardData};
    Saved<int> levelRewardClaimed{ConstStrings::LevelRewardClaimed};
    Saved<std::vector<int>> battleCard{ConstStrings::BattleCardData};
    Saved<std::vector<EnemyArrestData>> arrestData{ConstStrings::ArrestEnemy};
    Saved<std::vector<std::string>> guideData{ConstStrings::GuideData};
    Saved<RankData> rankData{ConstStrings::TrophyRank};
    Saved<int> aiDifficulty{ConstStrings::AiDifficulty, 1};
    Saved<int> levelRewardCache{ConstStrings::LevelRewardCache, kNoLevelReward};
    Saved<int> lastPlayedLayoutId{ConstStrings::LastPlayedLayoutId};

    // `Load` leaves these alone.
    Saved<int> playTime{ConstStrings::PlayTime};                                   ///< The play-time counter loads it.
    Saved<OrderedMap<int, int>> globalDifficulty{ConstStrings::GlobalDifficulty};  ///< Starts empty in every run.

    // Never saved.
    int loginDays = 0;
    float remoteDifficulty = 1;
    int inGameDifficulty = 0;  ///< Percent.
    float globalDifficultyFactor = 0;

    /// Takes over what the store holds as it is: no rule runs and no event is sent.
    void Load(const SaveStore& store);
};

/// The state of this run's player.
inline PlayerState& CurrentPlayer() {
    return Service<PlayerState>();
}
