#pragma once

class SceneObject;
struct FloorPlan;

/// The storeys below a floor, down to the street. They fill the plan's rectangle, and have a roof where it has no room.
void AddTower(SceneObject& floor, const FloorPlan& plan);
