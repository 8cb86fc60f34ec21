#pragma once

#include "engine/render/Material.h"
#include "vantor/common/SingletonComponent.h"

class Animator;
class Main_Building;
struct Building_Entity;

/// The player's base. Its children are the buildings, each named as the Building table's `model` names it.
class Main_PlayerBase : public Vantor::SingletonComponent<Main_PlayerBase> {
public:
    static constexpr int kBuildingCount = 4;
    /// Cameras from 1 on each show one building.
    static constexpr int kOverviewCamera = 0;
    static constexpr float kCageRadius = 5;  ///< World units.
    static constexpr const char* kPrisonerAddress = "Assets/Games/Prefabs/Units/Soldier/PresidentArrest.prefab";

    /// A row of the Building table, and the building that it raises.
    struct Project {
        const Building_Entity* row = nullptr;
        Ref<Main_Building> building;
    };

    MaterialPtr buildingMaterial;
    Ref<Animator> AniHelicopter;
    Ref<SceneObject> m_tsCage;  ///< The middle of the cage's floor.

    /// "Building1" for 1.
    static std::string BuildingName(int index);

    /// Shows what has been built, what comes next, and the leaders under arrest.
    void Init();
    /// Makes the next row's building the only one that takes clicks.
    void ShowNextBuilding();
    void ForceSetCannotSelect();
    /// What is to be built next. It has no building once the table has run out.
    Project FindNextProject() const;
    /// Somewhere in the cage.
    Vec3 GetRandomPos() const;

private:
    void InitBuilding(int index) const;
    void PlacePrisoners(const Template* prisoner) const;

    Ref<Main_Building> buildingToBuild;
};
