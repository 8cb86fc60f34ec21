#pragma once

#include <string>

#include "game/data/Enums.h"

// The rows of the tables that shape the way between raids. Field names are the column names.

/// One stretch of the trophy road, in rising `score_range`.
struct Arena_Entity {
    int id = 0;
    std::string arena_name;
    std::string stage_name;  ///< The league's title, and the name of its badge.
    std::string bg;
    std::string map;
    std::string layout_group_list;
    int score_range = 0;     ///< Trophies needed to enter.
    std::string win_score;   ///< Least and greatest gain of a win.
    std::string fail_score;  ///< Least and greatest loss of a defeat.
    int value_k = 0;
    std::string card_level;
    std::string reward_gold;
    int ai_highest = 0;
    int coin_init = 0;
    int coin_round = 0;
    float base_hp = 0;
    int heart_count = 0;
    float king_move_rate = 0;
};

struct TrophyReward_Entity {
    int id = 0;
    std::string item_type;
    int score = 0;  ///< Trophies needed.
    RewardType reward_type = RewardType::Units;
    std::string reward_value;  ///< Gold, copies per kind, or the list of cards that an arena features.
};

/// A computer player's name.
struct RandomName_Entity {
    int id = 0;
    std::string name;
};

/// A rung of the enhance ladder.
struct Enhance_Entity {
    int id = 0;
    std::string up_type;  ///< The name of an `Enhance_UpType`.
    float effect = 0;
    int cost = 0;  ///< Gold.
};

struct RewardEnhance_Entity {
    int id = 0;
    int enhance_lv = 0;
    int reward_card_types = 0;
    int reward_card_count = 0;
};

/// The home page's gift for reaching a level and wave.
struct RewardProgress_Entity {
    int id = 0;
    int map_id = 0;
    int wave_num = 0;
    int reward_gold = 0;
    int reward_card_types = 0;
    int reward_card_count = 0;
};
