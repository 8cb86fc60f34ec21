/*
 * Declares the builders that fill a root with a match result.
 */
#pragma once

class SceneObject;

void BuildWinPopup(SceneObject& root);
void BuildLosePopup(SceneObject& root);
void BuildDrawPopup(SceneObject& root);
