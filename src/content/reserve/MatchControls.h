#pragma once

class SceneObject;

// Controls that lie over a raid. Each gives its root its place on the HUD.

/// A row of destinations; the chosen one has a button that sends the squad there.
void BuildRoomChoice(SceneObject& root);
/// A round arrow, whose disc refills during the cooldown. It starts hidden.
void BuildReverseButton(SceneObject& root);
void BuildDeployButton(SceneObject& root);
