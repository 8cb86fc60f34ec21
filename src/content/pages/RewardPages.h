/*
 * Declares the builders for the reward page and the unlock popup.
 */
#pragma once

class SceneObject;

void BuildRewardPage(SceneObject& root);
void BuildHeroUnlockPopup(SceneObject& root);
