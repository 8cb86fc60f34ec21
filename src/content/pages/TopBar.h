/*
 * Declares the builder for the home screen's top bar.
 */
#pragma once

class SceneObject;

void BuildTopBar(SceneObject& root);
