#pragma once

#include "engine/scene/Template.h"

class AssetCatalogue;

/// The fighting unit of soldier card 1 to 10, named after its model. It serves either side, and the board as a figure.
Template SoldierTemplate(int cardId);

/// Serves all ten under their models' addresses.
void RegisterSoldiers(AssetCatalogue& catalogue);
