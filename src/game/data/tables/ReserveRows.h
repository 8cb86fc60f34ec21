/*
 * Row types whose default of 0 or empty text holds until a loader fills them. A row type that
 * belongs to a member of `TableSet` is read at every load even if no rule uses it, so its file has
 * to exist and its numbers have to parse.
 */
#pragma once

#include <string>

// The rows of the tables that no rule reads at present. Field names are the column names.

struct Layouts_Entity {
    // Positions stay as raw cell text.
    int id = 0;
    int layout_group = 0;
    std::string base_pos_player;
    std::string base_pos_enemy;
    std::string resource_pos_list;
    std::string building_pos_list;
};

struct BuildingRarity_Entity {
    int id = 0;
    int init_price = 0;
    float priority = 0;
    float weight_rarity_1 = 0;
    float weight_rarity_2 = 0;
    float weight_rarity_3 = 0;
    float weight_rarity_4 = 0;
};

// A new field here is filled only once `ReadRow` in TableLoader.cpp names it too; until then it
// keeps its default.
struct AIFormation_Entity {
    int id = 0;
    int weight = 0;
    int reroll_protect = 0;
    int arena = 0;
    int card1 = 0;
    int card2 = 0;
    int card3 = 0;
    int card4 = 0;
    int card5 = 0;
    float card1_weight = 0;
    float card2_weight = 0;
    float card3_weight = 0;
    float card4_weight = 0;
    float card5_weight = 0;
    float move201_weight = 0;
    float move202_weight = 0;
    float move205_weight = 0;
    float move206_weight = 0;
    float move207_weight = 0;
};

struct Cost_Entity {
    int id = 0;
    int buy_hero = 0;
};

struct Level_Entity {
    int id = 0;
    int exp = 0;
};

struct Wave_Entity {
    int id = 0;
    int wave_num = 0;
    int area_cd = 0;
    std::string enemy_type;
    float spawn_cd_rate = 0;
    float num_rate = 0;
    float speed_rate = 0;
    float coin_rate = 0;
    float hp_rate = 0;
    float atk_rate = 0;
};

struct Weight_Entity {
    int id = 0;
    float weight_rate = 0;
};
