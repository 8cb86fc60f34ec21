#pragma once

#include "content/widgets/Basics.h"

/// Fills the screen with a colour, over which a faint pattern drifts. It stops the pointer.
Image& DriftingBackground(Holder parent, std::string name, Color color);

/// Three of those to choose from: blue, violet and teal.
void BuildBackgroundPage(SceneObject& root);
