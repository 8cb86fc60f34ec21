/*
 * Turns the rows of the floor table into templates that the catalogue can build floors from. Each
 * row's plan is read and checked as it is registered, so a bad plan stops the program here and not
 * when its floor is first built.
 */
#include "content/floors/FloorAssets.h"

#include <fstream>

#include "content/floors/FloorBuilder.h"
#include "content/floors/FloorPlanReader.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Errors.h"
#include "engine/core/NumberText.h"
#include "engine/scene/World.h"
#include "game/data/tables/TableSet.h"
#include "game/flow/BuildingManager.h"

namespace {

constexpr int kFirstTutorialFloor = 1;

/// The tutorial points at its rooms by number: a fight, and from there a safe and then the stair.
bool SuitsTutorial(const FloorPlan& plan) {
    // With four rooms, three doors on `rooms[1]` lead to all the others. Neighbours of one cell
    // never adjoin each other, so that room is the only way on from the start.
    if (plan.rooms.size() != 4 || std::ranges::count_if(plan.rooms, &PlannedRoom::isExit) != 1) return false;
    return std::ranges::count_if(kSides, [&](Side side) { return plan.HasDoor(plan.rooms[1].cell, side); }) == 3;
}

}  // namespace

FloorPlan LoadFloorPlan(const std::filesystem::path& folder, const Floor_Entity& row) {
    const std::string path = (folder / (row.model + ".plan")).string();
    std::ifstream file(path);
    if (!file) throw FatalError(Formatted("{}: cannot be read, but floor {} of Floor.csv names it", path, row.id));

    FloorPlan plan = ReadFloorPlan(file, path);
    if (row.id == kFirstTutorialFloor && !SuitsTutorial(plan)) {
        throw FatalError(Formatted(
            "{}, line {}: the tutorial's first floor is one room with doors to the start, an exit and a fourth room",
            path, plan.rooms.front().line));
    }
    return plan;
}

void RegisterFloors(AssetCatalogue& catalogue, const std::filesystem::path& folder) {
    for (const Floor_Entity& row : Service<TableSet>().floor) {
        const FloorPlan plan = LoadFloorPlan(folder, row);
        const std::string address = BuildingManager::FloorAddress(row.model);
        // Checked only after loading, so that each row's plan passes `LoadFloorPlan`, even where
        // the address is taken.
        if (catalogue.Contains(address)) continue;  // Rows of several pools may share a plan.
        // The lambda holds a copy of the plan, since the local one ends with this turn of the
        // loop.
        catalogue.AddTemplate(address, {}, Template(row.model, [plan](SceneObject& root) { BuildFloor(root, plan); }));
    }
}
