#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"

// What the save keeps as records. `Fields` gives the store each field under its saved name.

/// A card that the player owns.
struct CardSaveData {
    int cardNum = 0;     ///< Spare copies; the first one received is the card itself.
    int cardExp = 0;     ///< Copies spent on upgrades, from which the level follows.
    bool isNew = false;  ///< Until the collection page has shown it.

    void Fields(auto& field) {
        field("cardNum", cardNum);
        field("cardExp", cardExp);
        field("isNew", isNew);
    }
};

/// A card's level, and its attack and health at that level.
struct BaseAttributeData {
    int lv = 0;
    float atk = 0;
    float hp = 0;

    void Fields(auto& field) {
        field("lv", lv);
        field("atk", atk);
        field("hp", hp);
    }
};

/// A leader in the base's cage.
struct EnemyArrestData {
    std::string name;
    int iconId = 0;
    int releaseStamp = 0;  ///< Unix seconds; the leader is free after this moment.

    void Fields(auto& field) {
        field("name", name);
        field("iconId", iconId);
        field("releaseStamp", releaseStamp);
    }
};

/// A computer player on the leaderboard.
struct RankSaveCell {
    int nameId = 0;  ///< A row of the RandomName table.
    int score = 0;
    int avatarid = 0;

    void Fields(auto& field) {
        field("nameId", nameId);
        field("score", score);
        field("avatarid", avatarid);
    }
};

struct RankData {
    int CurrentTrophyLevel = 0;  ///< The arena that the players were made for.
    std::vector<RankSaveCell> RankNpcs;

    void Fields(auto& field) {
        field("CurrentTrophyLevel", CurrentTrophyLevel);
        field("RankNpcs", RankNpcs);
    }
};

// All keyed by card id.
using CardCatalogue = OrderedMap<int, CardSaveData>;
using CardAttributes = OrderedMap<int, BaseAttributeData>;
using CardCounts = OrderedMap<int, int>;

/// The highest rung reached on the enhance ladder, then the highest of each `Enhance_UpType`.
using EnhanceSteps = std::array<int, 6>;
using EnhanceProfits = std::array<float, 5>;

/// `GameData::LevelRewardCache` when no win is waiting for its card pack.
inline constexpr int kNoLevelReward = -1;
