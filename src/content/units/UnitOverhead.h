#pragma once

class RoleEntity;
class SceneObject;

// The widgets that float `height` above an entity's feet.

/// Just a health bar, as for a safe. The health component on `root` finds it by itself.
void AddHealthBar(SceneObject& root, float height);
/// A soldier's health bar, level badge and reload ring, and the mark of an enemy's fright.
void AddSoldierOverhead(RoleEntity& soldier, float height);
/// The mark of fright that `AddSoldierOverhead` made; it starts hidden.
SceneObject& AlertMarkOf(const RoleEntity& soldier);
