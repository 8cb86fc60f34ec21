/*
 * Advances an offset by speed and frame time, and places the rect there on each update.
 */
#include "vantor/utility/BackgroundUIMove.h"

#include "engine/ui/UiRect.h"

namespace Vantor::inline Common {

void BackgroundUIMove::OnStart() {
    if (!_rectTransform) _rectTransform = Get<UiRect>();
}

void BackgroundUIMove::OnUpdate() {
    offset += Vec2(xSpeed, ySpeed) * Time::Delta();
    _rectTransform->SetAnchoredPosition(offset);
    // Taking off a tile instead of resetting to 0 keeps the overshoot: 515 becomes 3, and the
    // motion stays even.
    if (offset.x > kTileSize) offset.x -= kTileSize;
    if (offset.y > kTileSize) offset.y -= kTileSize;
}

}  // namespace Vantor::inline Common
