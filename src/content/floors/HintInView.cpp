/*
 * Sets the opacity of a hint each frame by whether all its parts lie inside the clear screen.
 */
#include "content/floors/HintInView.h"

#include "content/pages/HudClearance.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace {

constexpr float kFadeInSeconds = 0.2F;

}  // namespace

void HintInView::OnLateUpdate() {
    const Rect clear = HudClearance::OnScreen();
    bool isWhole = true;
    for (const auto part : Object().GetAllInChildren<UiRect>()) isWhole = isWhole && clear.Contains(part->ScreenRect());
    UiGroup& group = *Get<UiGroup>();
    // A fade from 0 takes 0.2 seconds, about 12 frames at 60 a second.
    group.alpha = isWhole ? MoveTowards(group.alpha, 1, Time::Delta() / kFadeInSeconds) : 0;
}
