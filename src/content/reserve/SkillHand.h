#pragma once

class SceneObject;

/// A row of skill cards at the bottom of the HUD.
void BuildSkillHand(SceneObject& root);
/// The circle that a dragged skill card aims, of radius 1: green over the board, red over bare ground.
void BuildSkillAim(SceneObject& root);
