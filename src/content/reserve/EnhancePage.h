#pragma once

class SceneObject;

/// A tab of the home scene: the ladder's steps along a rail, lit up to the line that the player has reached.
void BuildEnhancePage(SceneObject& root);
