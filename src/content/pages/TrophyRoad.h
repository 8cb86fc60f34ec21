#pragma once

class SceneObject;

/// The arenas and their rewards, over the whole screen.
void BuildTrophyRoad(SceneObject& root);
