/*
 * Chooses which side of the canvas follows the screen, by comparing the two aspect ratios.
 */
#include "vantor/utility/CanvasAdaptScreen.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace Vantor::inline Common {

void CanvasAdaptScreen::AdaptScreen() {
    AdaptScreen(*Get<Canvas>());
}

void CanvasAdaptScreen::AdaptScreen(Canvas& canvas) {
    const Vec2 reference = canvas.scaling.referenceSize;
    // A screen wider than the reference matches by height, others by width, so the tighter side
    // sets the scale.
    canvas.SetMatch(reference.x / reference.y < Screen::Aspect() ? 1 : 0);
}

}  // namespace Vantor::inline Common
