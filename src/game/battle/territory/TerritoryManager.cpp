/*
 * Divides the rectangle into square cells and records an owner for each in a flat array. InitGrid
 * fixes the cell counts and precomputes the cell centres; claims then write the owner into the
 * cells whose centre lies within a disc, and queries turn a world position back into a cell. The
 * array and the centres share one index, so they must be sized together.
 */
#include "game/battle/territory/TerritoryManager.h"

#include "engine/core/NumberText.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/entities/RoleEntity.h"
#include "vantor/tools/ObjectTools.h"

namespace {

// World units.
constexpr float kUnitClaimRadius = 5;
constexpr float kPointClaimRadius = 2.5F;
constexpr float kCellHeight = 0.1F;

int OwnerOf(Faction faction) {
    return faction == Faction::Player ? TerritoryManager::kPlayer : TerritoryManager::kEnemy;
}

Vec3 CentreOf(int i, int j, float size) {
    // The half moves from a cell's corner to its middle: with size 0.2, cell (0, 3) is centred on
    // x 0.1 and z 0.7.
    return Flat(Vec3(i, 0, j) + 0.5F) * size;
}

}  // namespace

void TerritoryManager::OnCreate() {
    SingletonComponent::OnCreate();
    InitGrid();
}

void TerritoryManager::InitGrid() {
    X = FloorToInt(mapSize.x / cellSize);
    Z = FloorToInt(mapSize.z / cellSize);
    // IndexOf(X, 0) is X times Z, the number of cells, so both counts must be set by now. The
    // defaults give 500 by 750.
    territoryGrid.assign(IndexOf(X, 0), kNobody);
    gridPositions.resize(territoryGrid.size());
    const Vec3 corner = Corner() + kUp * kCellHeight;
    for (int i = 0; i < X; ++i) {
        for (int j = 0; j < Z; ++j) gridPositions[IndexOf(i, j)] = corner + CentreOf(i, j, cellSize);
    }
}

void TerritoryManager::SetTerritory(const RoleEntity& unit) {
    if (unit.GetFaction() == Faction::None) return;
    SetTerritoryByPosition(unit.Position(), kUnitClaimRadius, OwnerOf(unit.GetFaction()));
}

void TerritoryManager::SetTerritory(Vec3 targetPos, Faction faction) {
    SetTerritoryByPosition(targetPos, kPointClaimRadius, OwnerOf(faction));
}

void TerritoryManager::SetTerritoryByPosition(Vec3 center, float radius, int value) {
    const Vec2i first = glm::max(Vec2i(glm::floor(ToCells(center - radius))), 0);
    // The box is cut to the grid; for a disc wholly outside, last falls below first and the loops
    // do not run.
    const Vec2i last = glm::min(Vec2i(glm::ceil(ToCells(center + radius))), CellCount() - 1);
    for (int i = first.x; i <= last.x; ++i) {
        for (int j = first.y; j <= last.y; ++j) {
            const std::size_t cell = IndexOf(i, j);
            if (SqrLength(Flat(gridPositions[cell] - center)) <= radius * radius) territoryGrid[cell] = value;
        }
    }
}

int TerritoryManager::GetOwnerByWorldPosition(Vec3 worldPos) const {
    // Floor, not truncation: -0.3 must become -1 and count as outside, where a plain cast would
    // give cell 0.
    const Vec2i cell = glm::floor(ToCells(worldPos));
    const bool inside = cell.x >= 0 && cell.x < X && cell.y >= 0 && cell.y < Z;
    return inside ? territoryGrid[IndexOf(cell.x, cell.y)] : kNobody;
}

Vec2 TerritoryManager::ToCells(Vec3 worldPos) const {
    const Vec3 offset = worldPos - Corner();
    return Vec2(offset.x, offset.z) / cellSize;
}

void TerritoryManager::SpawnQuads() {
    if (!quadTemplate) return;
    Vantor::Tools::ClearChildren(Object());
    // Rounded up so that the tiles cover the whole map, even if the last ones reach past its edge.
    for (int i = 0; i < CeilToInt(mapSize.x / quadSize); ++i) {
        for (int j = 0; j < CeilToInt(mapSize.z / quadSize); ++j) {
            SceneObject& quad =
                Instantiate(quadTemplate, Corner() + CentreOf(i, j, quadSize), Euler(90, 0, 0), Object());
            quad.SetName(Formatted("Quad_{0}_{1}", i, j)).SetLocalScale(quadSize);
            quad.Get<MeshRenderer>()->sharedMaterial = defaultMaterial;
        }
    }
}
