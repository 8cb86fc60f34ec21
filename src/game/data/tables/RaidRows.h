#pragma once

#include <string>

// The rows of the tables that shape a raid. Field names are the column names.

/// Both a step of the player's base (by `GameData::BuildingIndex`) and an enemy building (by trophies).
struct Building_Entity {
    int id = 0;
    std::string model;  ///< Which of the base's buildings this row raises.
    std::string name;
    int level = 0;       ///< The level that it reaches.
    int cost = 0;        ///< Bricks, above 0.
    int init_coin = 0;   ///< Match coins of the first floor, at least the first recruit's price.
    int round_coin = 0;  ///< Match coins of each later floor, 0 or more.
    int buy_coin = 0;
    int sale_coin = 0;     ///< Coins for a sold level-1 card, 0 or more.
    int kill_coin = 0;     ///< Coins per kill and level, 0 or more.
    int floor_num = 0;     ///< 3 to 5.
    int score_min = 0;     ///< Least trophies of an opponent who holds this building.
    int score_max = 0;     ///< Exclusive.
    std::string enemy;     ///< Enemies per floor.
    std::string brick;     ///< Bricks per floor, 0 to 2000 each.
    std::string gold;      ///< Gold per floor.
    std::string floor;     ///< Floor pool per floor.
    std::string cards;     ///< The win's pack: copies, then kinds, each above 0.
    int units_lv_min = 0;  ///< No rule reads it.
    int units_lv_max = 0;  ///< No rule reads it.
};

struct Floor_Entity {
    int id = 0;
    std::string model;
    int group_id = 0;  ///< The pool that it belongs to.
    int mark_num = 0;  ///< Mystery rooms, 0 or more.
};

/// `id` is the floor's number.
struct Round_Entity {
    int id = 0;
    float build_time = 0;   ///< Seconds; no rule reads it, since the prepare phase waits for the player.
    float battle_time = 0;  ///< Seconds that the battle clock counts down from.
    float coin_rate = 0;    ///< Factor on the first floor's coins that a coin skill pays from.
    float base_hp_rate = 0;
    std::string skill_weight_rate;  ///< A weight per skill of one type.
};

/// `id` counts the recruits of a match, from 1.
struct SummonPrice_Entity {
    int id = 0;
    int price = 0;  ///< Match coins, above 0.
};

/// `id` is the difficulty.
struct AIDifficulty_Entity {
    int id = 0;
    float atk_rate = 0;              ///< Factor on the enemy's damage, 0.1 to 25.
    float hp_rate = 0;               ///< Factor on the enemy's health, 0.1 to 25.
    std::string enemy_level_weight;  ///< Weights of the enemy's card levels, from two below the deck's average up.
    std::string think_time;
    std::string round_cost;
    float cost_rate = 0;
    float cost_rate_loss = 0;
};

/// A named value.
struct Commons_Entity {
    int id = 0;
    std::string common_type;
    float value = 0;
};
