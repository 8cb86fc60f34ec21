#pragma once

class SceneObject;

/// One arena of the trophy road: the bar and its scores on the left, the entry block and the rewards on the right.
void BuildTrophySection(SceneObject& root);
