#pragma once

class SceneObject;
class UINodeEntrance;
class UINodeMainBuilding;
class UiNodePresident;

// Signs that float `height` above the origin of `root`.

/// The opponent's name and trophies, and the cheer at his arrest.
UiNodePresident& AddLeaderSign(SceneObject& root, float height);
/// A base building's price or level. `unitSize` is the world length of a canvas unit, to suit the camera's distance.
UINodeMainBuilding& AddBuildingSign(SceneObject& root, float height, float unitSize);
/// A staircase's letter, hidden at first.
UINodeEntrance& AddEntranceSign(SceneObject& root, float height);
