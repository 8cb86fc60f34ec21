#pragma once

#include "engine/scene/Component.h"

class Canvas;

namespace Vantor::inline Common {

/// Fits the canvas on its object so that all of its reference size shows.
class CanvasAdaptScreen : public Component {
public:
    void AdaptScreen();
    static void AdaptScreen(Canvas& canvas);

private:
    void OnCreate() override { AdaptScreen(); }
};

}  // namespace Vantor::inline Common
