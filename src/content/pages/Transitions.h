#pragma once

class SceneObject;

/// The black fade, for the home and the raid scene alike.
void BuildTransitions(SceneObject& root);
