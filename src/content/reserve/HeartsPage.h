#pragma once

class SceneObject;

/// The opponent's hearts on a red band over the player's on a blue one, with the result between them.
void BuildHeartsPage(SceneObject& root);
