#pragma once

#include <vector>

#include "engine/render/MeshBuilder.h"

/// How one level of a base building looks, in the space of its plot: x within 12 and z within 11 of the middle.
struct LevelDesign {
    MeshRecipe rising;    ///< What the level adds. It grows from its lowest point as it is paid for.
    MeshRecipe standing;  ///< For a level that replaces the one before: what it keeps of that.
    MeshRecipe turning;   ///< An aerial that turns about its own y axis.
    Vec3 turningAt{};
};

/// From level 1 up.
using BuildingDesign = std::vector<LevelDesign>;

BuildingDesign HeadquartersDesign();
BuildingDesign BarracksDesign();
BuildingDesign ArmoryDesign();
BuildingDesign RadarStationDesign();
