#pragma once

class SceneObject;

/// What lies over the base on the home tab.
void BuildMainPage(SceneObject& root);
