#pragma once

#include <string>

#include "engine/scene/Template.h"

class AssetCatalogue;

/// The name of a soldier's attack sound, such as "shot_sniper".
std::string ShotSound(int cardId);

/// The fighting unit of a soldier card, named after its model. It serves either side, and the board as a figure.
Template SoldierTemplate(int cardId);

/// Serves every soldier under its model's address.
void RegisterSoldiers(AssetCatalogue& catalogue);
