#pragma once

class SceneObject;

/// What a card gains at one level, for a column: green once it is reached, and grey behind a lock until then.
void BuildCardLevelRow(SceneObject& root);
