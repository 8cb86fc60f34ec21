#pragma once

class SceneObject;

/// Three skill cards side by side, each in the colour of its rarity.
void BuildSkillChoice(SceneObject& root);
