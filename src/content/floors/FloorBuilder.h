#pragma once

class SceneObject;
struct FloorPlan;

/// Makes `root` a floor of the enemy building: its rooms, its doorways and the tower below them.
void BuildFloor(SceneObject& root, const FloorPlan& plan);
