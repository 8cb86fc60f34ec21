/*
 * Declares the builder of the home scene.
 */
#pragma once

class SceneObject;

void BuildHomeScene(SceneObject& scene);
