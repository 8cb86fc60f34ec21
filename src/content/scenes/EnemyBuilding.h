#pragma once

class BuildingManager;
class SceneObject;

/// The plot on which a raid's floors are put up, and the surface that its units walk on.
BuildingManager& BuildEnemyBuilding(SceneObject& parent);
