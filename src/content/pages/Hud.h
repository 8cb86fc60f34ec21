#pragma once

class SceneObject;

void BuildHud(SceneObject& root);
