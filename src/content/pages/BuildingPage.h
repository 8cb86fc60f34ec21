/*
 * Declares the function that builds the building page under a root.
 */
#pragma once

class SceneObject;

void BuildBuildingPage(SceneObject& root);
