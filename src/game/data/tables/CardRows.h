#pragma once

#include <string>

// The rows of the tables that describe cards. Field names are the column names.

/// One card: a soldier, a skill card or an item. Times are seconds, distances world units, angles degrees.
struct Units_Entity {
    int id = 0;
    std::string name;
    std::string desc;
    std::string desc_skill;  ///< What the bond does.
    int max_star = 0;        ///< Highest level on the board.
    int unlock = 0;          ///< The base building that grants the card; 0 for a starter, -1 for none.
    int rarity = 0;          ///< 1 to 5.
    int weight = 0;          ///< Draw weight when a match offers cards.
    std::string unit_model;  ///< Name of the unit's template and of its pictures.
    float dps = 0;           ///< Damage per second over a whole magazine, reload and critical hits included.
    float hp = 0;
    float shield = 0;
    float move_speed = 0;
    float atk_range = 0;  ///< Between the two bodies' edges; below 2 means melee.
    float detect_range = 0;
    float bullet_speed = 0;
    int magazine = 0;
    float spread_angle = 0;
    float aim_duration = 0;
    float reload_duration = 0;
    float atk = 0;  ///< Damage per hit.
    float cd = 0;   ///< Time between attacks; a unit with a negative one destroys itself.
    float crit_rate = 0;
    float crit_damage = 0;  ///< Damage factor of a critical hit.
    float bullet_distance = 0;
    float knock_distance = 0;
    float damage_range = 0;     ///< Splash radius; 0 hits one target.
    float damage_falloff = 0;   ///< Share of the damage left at the splash's rim.
    float knockback_decay = 0;  ///< Share of the push left at the splash's rim.
    std::string skill_value;    ///< A percentage per bond level.
    std::string skill_def_value;
    float stop_distance = 0;  ///< How near a squad unit walks up to its target.

    /// The bond's strength in percent, for a bond level from 1 to 3.
    float SkillPercent(int bondLevel) const;
};

/// What a board level multiplies; `id` is the level.
struct UnitStar_Entity {
    int id = 0;
    float atk_rate = 0;
    float time_rate = 0;  ///< Divides attack, aim and reload times and multiplies the move speed.
    float hp_rate = 0;
};

/// One level of a collected card; `id` is the level.
struct Card_Entity {
    int id = 0;
    int card_cost = 0;  ///< Copies spent to pass this level.
    int gold_cost = 0;  ///< Gold paid with them.
    float atk_rate = 0;
    float hp_rate = 0;
    int roll_rule = 0;  ///< Weight in packs of a card at this level; 0 or less counts as 1.
};

/// A skill of the choice popup; its type is `id` / 10.
struct Skill_Entity {
    int id = 0;
    std::string name;
    std::string desc;
    std::string icon;
    int rarity = 0;
    float effect_value = 0;
    int weight = 0;
};
