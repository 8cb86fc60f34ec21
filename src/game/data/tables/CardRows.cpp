/*
 * Picks a bond's percentage out of its list cell, where bond level 1 is item 0.
 */
#include "game/data/tables/CardRows.h"

#include "game/data/tables/ListCell.h"

float Units_Entity::SkillPercent(int bondLevel) const {
    return ListCell::FloatAt(skill_value, bondLevel - 1);
}
