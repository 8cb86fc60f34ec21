#pragma once

class SceneObject;

/// The hints of a match.
void BuildTips(SceneObject& root);
