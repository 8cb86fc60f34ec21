#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "game/data/Enums.h"
#include "vantor/common/SingletonComponent.h"

class RoleEntity;
class TextureManager;

/// Who owns the ground, in square cells over a rectangle around this object. Later claims overwrite earlier ones.
class TerritoryManager : public Vantor::SingletonComponent<TerritoryManager> {
public:
    static constexpr int kPlayer = 1;
    static constexpr int kEnemy = -1;
    static constexpr int kNobody = 0;

    Ref<TextureManager> textureManager;
    Vec3 mapSize{100, 0, 150};  ///< World units.
    float cellSize = 0.2F;      ///< World units, above 0.
    Template quadTemplate;
    float quadSize = 2;
    MaterialPtr playerMaterial;
    MaterialPtr enemyMaterial;
    MaterialPtr defaultMaterial;

    /// Claims the ground around a unit for its side; a neutral one claims nothing.
    void SetTerritory(const RoleEntity& unit);
    /// Claims a smaller disc, for the enemy unless `faction` is the player's.
    void SetTerritory(Vec3 targetPos, Faction faction);
    void SetTerritoryByPosition(Vec3 center, float radius, int value);
    /// Nobody owns what lies outside the rectangle.
    int GetOwnerByWorldPosition(Vec3 worldPos) const;

    /// Replaces this object's children with a field of tiles.
    void SpawnQuads();

    Vec2i CellCount() const { return {X, Z}; }

protected:
    void OnCreate() override;

private:
    void InitGrid();
    /// The rectangle's corner with the least x and z.
    Vec3 Corner() const { return Flat(Object().Position() - mapSize / 2.0F); }
    /// In cells from that corner.
    Vec2 ToCells(Vec3 worldPos) const;
    std::size_t IndexOf(int i, int j) const { return static_cast<std::size_t>(i) * Z + j; }

    int X = 0;
    int Z = 0;
    std::vector<int> territoryGrid;
    std::vector<Vec3> gridPositions;
};
