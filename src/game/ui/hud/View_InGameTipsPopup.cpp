/*
 * Shows hints that each switch themselves off after a delay. The timers run on the page, so hiding
 * the page cancels them, and the next show starts by clearing whatever was left up.
 */
#include "game/ui/hud/View_InGameTipsPopup.h"

#include "vantor/pages/UIManager.h"
#include "vantor/tools/ComponentExtensions.h"

using Vantor::UIManager;

namespace {

constexpr float kTipSeconds = 2;

}  // namespace

void View_InGameTipsPopup::Initialise() {
    for (SceneObject& tip : Object().Children()) tip.SetActive(false);
}

void View_InGameTipsPopup::PlayShowAnimation() {
    // Needed on each show: `PlayHideAnimation` stops the timers that would have switched the tips
    // off.
    Initialise();
    UIManager::OnPageOpened(*this);
}

void View_InGameTipsPopup::PlayHideAnimation() {
    StopAllRoutines();
    UIManager::OnPageClosed(*this);
}

void View_InGameTipsPopup::ShowTip(int tipIndex) {
    // The page comes first, since showing it hides every tip, this one included.
    if (!IsPageDisplayed()) UIManager::ShowPage<View_InGameTipsPopup>();
    const Ref<SceneObject> tip = TipAt(tipIndex);
    if (!tip || tip->IsActive()) return;
    tip->SetActive(true);
    Vantor::Delay(*this, kTipSeconds, [tip] { tip->SetActive(false); });
}

Ref<SceneObject> View_InGameTipsPopup::TipAt(int tipIndex) const {
    switch (tipIndex) {
        case kStartTip: return startTip;
        case kNextFloorTip: return nextTip;
        case kPresidentTip: return presidentTip;
        case kNoEmptySlotTip: return noEmptyTip;
        case kNextRoomTip: return nextRoomTip;
        default: return {};
    }
}
