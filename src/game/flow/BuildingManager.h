#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/data/Enums.h"
#include "game/data/tables/RaidRows.h"
#include "vantor/common/SingletonComponent.h"

class FloorEntity_New;
class Material;
class NavSurface;

/// Puts the opponent's building together, one floor above the other, and takes the squad up through it.
class BuildingManager : public Vantor::SingletonComponent<BuildingManager> {
public:
    static constexpr float kStoreyHeight = 20;  ///< World units from one floor to the next.

    Ref<NavSurface> navSurface;
    Ref<SceneObject> PlayerSoldierNode;  ///< The board, which is shown only while the squad prepares.
    std::shared_ptr<Material> LockMat;
    std::shared_ptr<Material> NormalMat;
    std::shared_ptr<Material> CleanedMat;

    // Known as soon as `Init` returns.
    // Copies of the chosen rows, which no change to the tables can pull away; empty until chosen.
    std::optional<Building_Entity> enemyBuildingEntity;
    std::optional<Building_Entity> playerBuildingEntity;
    int MaxFloorIndex = 0;

    // Known a few frames later, before the surface has a mesh.
    std::vector<Ref<FloorEntity_New>> Floors;  ///< Bottom first.
    Ref<FloorEntity_New> currentFloor;
    int currentFloorIndex = 0;
    int TotalGold = 0;
    int TotalBrick = 0;
    int TotalCard = 0;  ///< Copies in the winner's pack.

    /// Where the template of a Floor row's `model` lies.
    static std::string FloorAddress(std::string_view model);

    /// Once a match, when the opponent's trophies are known.
    void Init();
    /// Changes floor behind a black screen. False, and nothing happens, on the top floor and during another change.
    bool EnterNextFloor();

    const std::shared_ptr<Material>& MaterialFor(RoomState state) const;

private:
    using FloorRows = std::vector<const Floor_Entity*>;

    void ChooseBuildings();
    Task Assemble();
    void ShareOut(const FloorRows& rows);
    void StartFloor(int index);
    Routine BakeBuilding();
    Routine ShowBlackTransition();
    void LeaveFloor() const;

    bool isChangingFloor_ = false;
};
