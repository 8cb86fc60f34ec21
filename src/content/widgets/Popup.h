#pragma once

#include "content/widgets/Buttons.h"
#include "engine/motion/FeedbackPlayer.h"

struct PopupParts {
    Image& dim;  ///< Stops the pointer; bind it to close the popup by a tap outside.
    Image& window;
    Text& title;
    Button& close;      ///< Destroy or hide its object for a popup that has no way out.
    SceneObject& body;  ///< What the title bar and the margins leave.
    FeedbackPlayer& show;
    FeedbackPlayer& hide;
};

/// Dims the screen and puts a titled window in its middle. `show` plays by itself whenever `root` is activated.
PopupParts PopupFrame(SceneObject& root, std::string_view title, Vec2 size);
