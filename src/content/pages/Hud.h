#pragma once

class SceneObject;
class View_GamePage;

void BuildHud(SceneObject& root);
/// Bricks that fly from a room to the HUD's counter pass under the door icons that stand over the floor, on a canvas of
/// their own beneath the world's.
void AddBrickBurst(SceneObject& scene, View_GamePage& hud);
