#pragma once

#include "game/data/Enums.h"

class Material;

/// Dyes a material for the squad or for the enemy. For no side, it takes every dye off.
void DyeFor(Faction faction, Material& material);
