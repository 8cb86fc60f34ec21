/*
 * Declares the builder of the popup for selling a soldier.
 */
#pragma once

class SceneObject;

void BuildSellPage(SceneObject& root);
