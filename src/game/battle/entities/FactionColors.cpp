/*
 * Clears every keyword in `MaterialKeyWords` before setting at most one, so a material that
 * changes sides does not wear two dyes.
 */
#include "game/battle/entities/FactionColors.h"

#include "engine/render/Material.h"
#include "game/data/ConstData.h"

void DyeFor(Faction faction, Material& material) {
    for (const std::string_view keyword : ConstData::MaterialKeyWords) material.DisableKeyword(keyword);
    if (faction == Faction::Player) material.EnableKeyword(ConstData::MaterialKeyWords[0]);
    if (faction == Faction::Enemy) material.EnableKeyword(ConstData::MaterialKeyWords[1]);
}
