#pragma once

#include "game/data/Enums.h"

class SceneObject;

void BuildBootScene(SceneObject& scene);
/// The object that outlasts every scene.
void BuildSceneCommon(SceneObject& root, EBuildType buildType);
