#pragma once

class SceneObject;
class UINodeEntrance;
class UiNodePresident;

// Signs that float `height` above the origin of `root`.

/// The opponent's name and trophies, and the cheer at his arrest.
UiNodePresident& AddLeaderSign(SceneObject& root, float height);
/// A staircase's letter, hidden at first.
UINodeEntrance& AddEntranceSign(SceneObject& root, float height);
