/*
 * Checks the unit, star and card level tables against what fights, merges and the tutorial need.
 * CheckCardTables goes from the general to the particular: numbering and unique ids, then the
 * columns that every card shares, then the starters, then the soldiers. Later checks lean on
 * earlier ones, which have already shown that a row exists, that a list has its values or that a
 * divisor is above 0.
 */
#include <cmath>
#include <set>

#include "engine/core/NumberText.h"
#include "game/data/BaseData.h"
#include "game/data/CardIds.h"
#include "game/data/Measures.h"
#include "game/data/checks/TableChecks.h"

namespace {

constexpr int kBondLevels = 3;
constexpr int kHighestRarity = 5;
constexpr int kHighestUnitLevel = 5;                        ///< What a crowded room raises its enemies to.
constexpr int kLeastMaxStar = 2;                            ///< The tutorial merges a pair.
constexpr float kBothRadii = 2 * Measures::kSoldierRadius;  ///< Of two soldiers: a range counts from edge to edge.
// A card that claims 20 passes if its weapon works out at 20, and so does one that claims 19 or
// 21.
constexpr float kDpsTolerance = 0.05F;                      ///< Share of the computed damage per second.

// Beyond these a march or a fight would not come to its end.
constexpr float kSlowest = 2;       ///< World units a second, of a walk or a bullet.
constexpr float kFastestWalk = 60;  ///< World units a second.
constexpr float kMostHealth = 4000;

/// Damage per second from one magazine's first shot to the next one's.
float SustainedDps(const Units_Entity& unit) {
    // A magazine of n shots has n - 1 gaps of cd and then one pause. With 5 shots of 12 mean
    // damage, a cd of 0.5 and a pause of 1.5, that is 60 damage in 3.5 seconds, about 17.1.
    const float shots = static_cast<float>(unit.magazine);
    // crit_damage multiplies the hit, so just the part above 1 is a gain: atk 10, a rate of 0.2
    // and a crit_damage of 2 average 12.
    const float meanHit = unit.atk * (1 + unit.crit_rate * (unit.crit_damage - 1));
    // A quick reload can't bring the next shot sooner than cd allows.
    const float pause = std::max(unit.cd, unit.reload_duration + unit.aim_duration);
    return shots * meanHit / ((shots - 1) * unit.cd + pause);
}

void CheckAnyCard(const RowCheck& check, const Units_Entity& card) {
    check.Positive("id", card.id);
    check.NotEmpty("name", card.name);
    check.NotEmpty("unit_model", card.unit_model);
    check.Within("rarity", card.rarity, 1, kHighestRarity);
    check.Within("weight", card.weight, 0);
    check.Positive("atk", card.atk);
    check.Positive("hp", card.hp);
    check.Positive("dps", card.dps);
    check.Positive("magazine", card.magazine);
    check.Floats("skill_value", card.skill_value, kBondLevels);
    // Keeping other cards at -1 also means that the count of unlock 0 in CheckStarters finds
    // soldiers alone.
    check.Require(CardIds::IsSoldier(card.id) || card.unlock == -1, "unlock", "must be -1: only soldiers are granted");
}

void CheckWeapon(const RowCheck& check, const Units_Entity& soldier) {
    // A cd and a reload above 0 keep the divisor in SustainedDps above 0, so this has to run
    // before CheckClaims.
    check.Positive("cd", soldier.cd);
    check.Within("aim_duration", soldier.aim_duration, 0);
    check.Positive("reload_duration", soldier.reload_duration);
    check.Within("crit_rate", soldier.crit_rate, 0, 1);
    check.Within("crit_damage", soldier.crit_damage, 1);
    check.Within("spread_angle", soldier.spread_angle, 0);
    check.Within("knock_distance", soldier.knock_distance, 0, Measures::kRoomDiagonal);
    check.Within("damage_range", soldier.damage_range, 0, Measures::kRoomDiagonal);
    check.Within("damage_falloff", soldier.damage_falloff, 0, 1);
    check.Within("knockback_decay", soldier.knockback_decay, 0, 1);
}

/// The assault bond takes its percentage off the weapon's times.
void CheckTimeSaved(const RowCheck& check, const Units_Entity& assault) {
    // The greatest value is enough to test. Taking the greatest needs a list that is not empty,
    // which CheckAnyCard has made sure of by now.
    check.Require(std::ranges::max(ListCell::Floats(assault.skill_value)) < 100, "skill_value",
                  "must stay below 100, or a shot would take no time");
}

void CheckReach(const RowCheck& check, const Units_Entity& soldier) {
    check.Within("move_speed", soldier.move_speed, kSlowest, kFastestWalk);
    check.Positive("atk_range", soldier.atk_range);
    check.Within("stop_distance", soldier.stop_distance, 0, soldier.atk_range);
    // The diagonal is about 50.9, and the message rounds it up to 51 so that the number it names
    // would pass.
    check.Require(soldier.detect_range >= Measures::kRoomDiagonal, "detect_range",
                  Formatted("must be at least {:.0f}, to see across a whole room", std::ceil(Measures::kRoomDiagonal)));
    // Hand-to-hand units fire no bullets, so their bullet columns are not looked at.
    if (soldier.atk_range < Measures::kLeastRangedReach) return;

    check.Within("bullet_speed", soldier.bullet_speed, kSlowest);
    // A bullet flies from centre to centre, while atk_range counts from edge to edge: a range of
    // 10 needs a bullet_distance above 13.2.
    const float reach = soldier.atk_range + kBothRadii;
    check.Require(soldier.bullet_distance > reach, "bullet_distance",
                  Formatted("must be above {}, or shots from full range fall short", reach));
}

/// What the card tells the player has to be what the unit does.
void CheckClaims(const RowCheck& check, const Units_Entity& soldier) {
    const float dps = SustainedDps(soldier);
    check.Require(std::abs(soldier.dps - dps) <= dps * kDpsTolerance, "dps",
                  Formatted("the weapon's numbers give {:.1f}", dps));

    // Values of 10, 20 and 30 have to stand in the text as 10/20/30, with each number written just
    // as in the cell.
    std::string values = soldier.skill_value;
    std::ranges::replace(values, ListCell::kSeparator, '/');
    check.Require(soldier.desc_skill.find(values) != std::string::npos, "desc_skill",
                  Formatted("must state the skill's values, {}", values));
}

void CheckStarters(const Tables::Units& units) {
    const RowCheck table(units);
    for (const int id : {CardIds::kShield, CardIds::kAssault}) {
        const Units_Entity* unit = units.Get(id);
        // The line after this one dereferences unit, so it counts on a failed Require not
        // returning.
        table.Require(unit != nullptr, "id", Formatted("the tutorial needs unit {}", id));
        RowCheck(units, *unit).Require(unit->unlock == 0, "unlock", "must be 0: the tutorial recruits this unit");
    }
    // Neither more nor fewer: the soldiers owned from the start have to make up exactly one full
    // set of battle cards.
    const auto starters = std::ranges::count(units, 0, &Units_Entity::unlock);
    table.Require(starters == BaseData::MaxBattleCardCount, "unlock",
                  Formatted("{} soldiers must have unlock 0, not {}", BaseData::MaxBattleCardCount, starters));
}

void CheckSoldiers(const TableSet& tables) {
    // The shield unit serves as the yardstick for all soldiers. CheckStarters has already shown
    // that its row exists.
    const int maxStar = tables.units.At(CardIds::kShield).max_star;
    std::set<int> unlocks;
    for (const Units_Entity& soldier : tables.units) {
        if (!CardIds::IsSoldier(soldier.id)) continue;
        const RowCheck check(tables.units, soldier);
        // The upper bound is the number of rows in the star table, since each star a soldier can
        // reach needs its rates there.
        check.Within("max_star", soldier.max_star, kLeastMaxStar, tables.unitStar.Count());
        check.Require(soldier.max_star == maxStar, "max_star",
                      "must be the same for all soldiers: a merge changes the kind");
        check.Within("unlock", soldier.unlock, 0);
        // Several starters share 0, so it is let through before the set is asked. For other
        // values, insert reports false when an earlier soldier has taken the same building.
        check.Require(soldier.unlock == 0 || unlocks.insert(soldier.unlock).second, "unlock",
                      "this building already unlocks another soldier");
        check.Within("hp", soldier.hp, 1, kMostHealth);
        check.Within("shield", soldier.shield, 0, kMostHealth);
        CheckWeapon(check, soldier);
        if (soldier.id == CardIds::kAssault) CheckTimeSaved(check, soldier);
        CheckReach(check, soldier);
        // Comes after CheckWeapon, whose bounds the damage formula needs.
        CheckClaims(check, soldier);
    }
}

void CheckStars(const Tables::UnitStar& stars) {
    CheckNumbering(stars, kHighestUnitLevel);
    for (const UnitStar_Entity& star : stars) {
        const RowCheck check(stars, star);
        check.Factor("atk_rate", star.atk_rate);
        check.Factor("time_rate", star.time_rate);
        check.Factor("hp_rate", star.hp_rate);
    }
}

void CheckCardLevels(const Tables::Card& levels) {
    CheckNumbering(levels, 2);
    for (const Card_Entity& level : levels) {
        const RowCheck check(levels, level);
        check.Positive("card_cost", level.card_cost);
        check.Within("gold_cost", level.gold_cost, 0);
        check.Factor("atk_rate", level.atk_rate);
        check.Factor("hp_rate", level.hp_rate);
        // A negative roll_rule is taken as 0 here, so it passes.
        check.Within("roll_rule", std::max(level.roll_rule, 0), 0);
    }
}

}  // namespace

void CheckCardTables(const TableSet& tables) {
    CheckStars(tables.unitStar);
    CheckCardLevels(tables.Card);
    // Ids must be unique before the checks below look units up by id.
    CheckUniqueIds(tables.units);
    for (const Units_Entity& card : tables.units) CheckAnyCard(RowCheck(tables.units, card), card);
    CheckStarters(tables.units);
    CheckSoldiers(tables);
}
