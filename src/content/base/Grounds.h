#pragma once

class SceneObject;

/// All of the base that never changes: lawn, road, paving, woods, vehicles and guards.
void BuildGrounds(SceneObject& root);
