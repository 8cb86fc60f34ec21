#pragma once

class SceneObject;

/// The leaderboard tab.
void BuildRankPage(SceneObject& root);
