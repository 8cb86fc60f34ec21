/*
 * Walks the Commons rows on each call, comparing texts, and throws `std::out_of_range` for an
 * unknown key.
 */
#include "game/data/tables/TableSet.h"

float TableSet::CommonValue(std::string_view key) const {
    const auto row = std::ranges::find(commons, key, &Commons_Entity::common_type);
    if (row == commons.end()) throw std::out_of_range("Commons.csv has no value named " + std::string(key));
    return row->value;
}
