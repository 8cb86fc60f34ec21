#pragma once

class SceneObject;

/// The story in three captioned frames, which slide in one after another.
void BuildComicPage(SceneObject& root);
