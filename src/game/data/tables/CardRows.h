#pragma once

#include <string>

// The rows of the tables that describe cards. Field names are the column names.

/// One card: a soldier, a skill card or an item. Times are seconds, distances world units, angles degrees; the ranges
/// are those that the load checks hold a soldier's row to.
struct Units_Entity {
    int id = 0;
    std::string name;
    std::string desc;
    std::string desc_skill;  ///< What the bond does.
    int max_star = 0;        ///< Highest level on the board.
    int unlock = 0;          ///< The base building that grants the card; 0 for a starter, -1 for none.
    int rarity = 0;          ///< 1 to 5.
    int weight = 0;          ///< Draw weight when a match offers cards, 0 or more; 0 never draws it.
    std::string unit_model;  ///< Name of the unit's template and of its pictures.
    /// Damage per second over a whole magazine, reload and critical hits included; within 5 % of what the weapon's
    /// numbers give, since the card shows it.
    float dps = 0;
    float hp = 0;               ///< Health points, 1 to 4000.
    float shield = 0;           ///< Shield points, taken before health, 0 to 4000.
    float move_speed = 0;       ///< World units a second, 2 to 60.
    float atk_range = 0;        ///< Between the two bodies' edges, above 0; below 2 means melee.
    float detect_range = 0;     ///< How far a unit sees a target, at least a room's diagonal (51).
    float bullet_speed = 0;     ///< World units a second, at least 2 for a ranged unit.
    int magazine = 0;           ///< Shots before a reload, 1 or more.
    float spread_angle = 0;     ///< Degrees that a shot may stray, 0 or more.
    float aim_duration = 0;     ///< Before the first shot of a magazine, 0 or more.
    float reload_duration = 0;  ///< Above 0.
    float atk = 0;              ///< Damage per hit, above 0.
    float cd = 0;         ///< Time between attacks, above 0 for a soldier; a unit with a negative one destroys itself.
    float crit_rate = 0;  ///< Chance of a critical hit, 0 to 1.
    float crit_damage = 0;      ///< Damage factor of a critical hit, 1 or more.
    float bullet_distance = 0;  ///< How far a bullet flies; above `atk_range` + 3.2 (both bodies' radii).
    float knock_distance = 0;   ///< How far a hit pushes, 0 to 51.
    float damage_range = 0;     ///< Splash radius, 0 to 51; 0 hits one target.
    float damage_falloff = 0;   ///< Share of the damage left at the splash's rim, 0 to 1.
    float knockback_decay = 0;  ///< Share of the push left at the splash's rim, 0 to 1.
    std::string skill_value;    ///< A percentage per bond level, three of them; the assault's stay below 100.
    std::string skill_def_value;
    float stop_distance = 0;  ///< How near a squad unit walks up to its target, 0 to `atk_range`.

    /// The bond's strength in percent, for a bond level from 1 to 3.
    float SkillPercent(int bondLevel) const;
};

/// What a board level multiplies; `id` is the level.
/// Its factors lie between 0.1 and 25.
struct UnitStar_Entity {
    int id = 0;
    float atk_rate = 0;   ///< Multiplies the damage per hit.
    float time_rate = 0;  ///< Divides attack, aim and reload times and multiplies the move speed.
    float hp_rate = 0;    ///< Multiplies health and shield.
};

/// One level of a collected card; `id` is the level.
struct Card_Entity {
    int id = 0;
    int card_cost = 0;   ///< Copies spent to pass this level, above 0.
    int gold_cost = 0;   ///< Gold paid with them, 0 or more.
    float atk_rate = 0;  ///< Factor on the card's damage, 0.1 to 25.
    float hp_rate = 0;   ///< Factor on its health, 0.1 to 25.
    int roll_rule = 0;   ///< Weight in packs of a card at this level; 0 or less counts as 1.
};

/// A skill of the choice popup; its type is `id` / 10.
struct Skill_Entity {
    int id = 0;
    std::string name;
    std::string desc;
    std::string icon;
    int rarity = 0;  ///< 1 to 5.
    /// What the skill gives. For the coin skills, a factor on the round's coins (`Round_Entity::coin_rate` times
    /// the first floor's coins).
    float effect_value = 0;
    int weight = 0;  ///< Draw weight among the skills of its type, before the round's factor.
};
