#pragma once

class SceneObject;

/// Makes `root` a closed double door, with its x along the wall and its z through it.
void BuildDoorway(SceneObject& root);
