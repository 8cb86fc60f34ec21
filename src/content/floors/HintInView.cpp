#include "content/floors/HintInView.h"

#include "content/pages/HudClearance.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

void HintInView::OnLateUpdate() {
    const Rect clear = HudClearance::OnScreen();
    bool isWhole = true;
    for (const auto part : Object().GetAllInChildren<UiRect>()) isWhole = isWhole && clear.Contains(part->ScreenRect());
    Get<UiGroup>()->alpha = isWhole ? 1 : 0;
}
