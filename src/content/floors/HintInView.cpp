#include "content/floors/HintInView.h"

#include "content/pages/HudClearance.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace {

bool Encloses(const Rect& outer, const Rect& inner) {
    return glm::all(glm::greaterThanEqual(inner.min, outer.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

}  // namespace

void HintInView::OnLateUpdate() {
    const Rect clear = HudClearance::OnScreen();
    bool isWhole = true;
    for (const auto part : Object().GetAllInChildren<UiRect>())
        isWhole = isWhole && Encloses(clear, part->ScreenRect());
    Get<UiGroup>()->alpha = isWhole ? 1 : 0;
}
