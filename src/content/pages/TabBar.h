/*
 * Declares the builder for the bottom tab bar.
 */
#pragma once

class SceneObject;

void BuildTabBar(SceneObject& root);
