#pragma once

#include "content/base/BuildingDesign.h"

class SceneObject;

/// Makes `root` a building of the base: a vacant lot, its sign and a hidden model for each level.
void BuildBaseBuilding(SceneObject& root, const BuildingDesign& design);
