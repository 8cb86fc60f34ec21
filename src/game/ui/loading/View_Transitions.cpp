/*
 * Plays one fade clip forwards or backwards over the screen, and blocks the pointer with two timed
 * blockers, a mask and the black image itself. The timers run on this page, so each new fade can
 * cancel those of the last.
 */
#include "game/ui/loading/View_Transitions.h"

#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/ComponentExtensions.h"

using Vantor::UIManager;

namespace {

// For how many seconds each blocks the pointer.
constexpr float kMaskSeconds = 1;
constexpr float kBlackSeconds = 0.6F;

}  // namespace

void View_Transitions::PlayShowAnimation() {
    Object().SetAsLastSibling();
    UIManager::OnPageOpened(*this);
}

void View_Transitions::PlayHideAnimation() {
    UIManager::OnPageClosed(*this);
}

void View_Transitions::ShowTranslateBlackUI(bool toBlack) {
    Object().SetAsLastSibling();
    // The last fade's timers would lift this one's block at once.
    StopAllRoutines();
    TouchMask->SetActive(true);
    // The mask outlasts the image's block by 0.4 seconds. After that neither blocks the pointer,
    // even if the screen stays black.
    Delay(kMaskSeconds, [this] { TouchMask->SetActive(false); });

    const auto black = translateBlackUI->SetActive(true).GetInChildren<Image>();
    black->blocksPointer = true;
    Delay(kBlackSeconds, [black] { black->blocksPointer = false; });

    Animator& fade = *translateBlackUI->Get<Animator>();
    // Fading back runs the same clip in reverse, so it must start from the clip's end, at 1.
    fade.speed = toBlack ? 1 : -1;
    fade.Play(kClip, toBlack ? 0 : 1);
}

void View_Transitions::HideTranslateBlackUI() {
    translateBlackUI->SetActive(false);
    UIManager::HidePage<View_Transitions>();
}

void View_Transitions::Delay(float t, std::function<void()> action) {
    // An empty action is ignored. `ShowTranslateBlackUI` stops all routines here, so a caller's
    // delay must be set after the fade starts, or it is lost.
    if (action) Vantor::Delay(*this, t, std::move(action));
}
