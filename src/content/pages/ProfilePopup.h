#pragma once

class SceneObject;

/// The player's name and the avatars to choose from.
void BuildProfilePopup(SceneObject& root);
