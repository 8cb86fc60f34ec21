#pragma once

#include <functional>

#include "vantor/pages/UI_Page.h"

/// A black fade over the whole screen, which keeps the pointer off the game while it runs.
class View_Transitions : public Vantor::UI_Page {
public:
    /// The fade from clear to black.
    static constexpr const char* kClip = "Fx_Transitions";

    Ref<SceneObject> translateBlackUI;  ///< Carries the animator, and an image.
    Ref<SceneObject> TouchMask;

    void Initialise() override {}
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    /// Fades to black, where it stays, or back. Show the page first.
    void ShowTranslateBlackUI(bool toBlack);
    void HideTranslateBlackUI();
    void Delay(float t, std::function<void()> action);
};
