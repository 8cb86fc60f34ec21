#pragma once

class SceneObject;

// The two examples of the panel framework.

void BuildMetaPanel(SceneObject& root);
void BuildLoadingPanel(SceneObject& root);
