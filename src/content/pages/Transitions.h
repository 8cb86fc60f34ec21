#pragma once

class SceneObject;

/// The black fade, which takes `fadeSeconds` to cover the screen.
void BuildTransitions(SceneObject& root, float fadeSeconds);
void BuildTransitionsOutOfHome(SceneObject& root);
void BuildTransitionsInRaid(SceneObject& root);
