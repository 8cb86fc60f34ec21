/*
 * Puts up the city and an empty plot, and gives the plot's BuildingManager its navigation surface
 * and the three materials for locked, live and cleared rooms; no floor is built here.
 */
#include "content/scenes/EnemyBuilding.h"

#include "content/floors/City.h"
#include "content/floors/RoomMaterials.h"
#include "engine/nav/NavSurface.h"
#include "game/flow/BuildingManager.h"

BuildingManager& BuildEnemyBuilding(SceneObject& parent) {
    BuildCity(parent);
    SceneObject& plot = parent.AddChild("Building");
    auto& building = plot.Add<BuildingManager>();
    building.navSurface = plot.Add<NavSurface>(LayerMask::Named({"Ground"}), LayerMask::Named({"Obstacle"}));
    building.LockMat = LockedRoomMaterial();
    building.NormalMat = LiveRoomMaterial();
    building.CleanedMat = ClearedRoomMaterial();
    return building;
}
