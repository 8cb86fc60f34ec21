#pragma once

#include "vantor/pages/UI_Page.h"

class Slider;
class Text;

/// The boot scene's page: loads the first scene and the common assets behind a progress bar.
class View_LoadingPage : public Vantor::UI_Page {
public:
    Ref<Slider> m_slider;
    Ref<Text> m_txtSlider;

    void Initialise() override {}
    void PlayShowAnimation() override {}
    void PlayHideAnimation() override {}

    /// Loads the raid scene when `isGame`, and otherwise the home scene.
    void StartLoading(bool isGame);

private:
    Routine Load(const char* sceneName);
    /// Moves the bar up to `progress`, from 0 to 1, and never back.
    Routine AnimateBar(float progress);
    void ShowProgress();

    // In percent.
    float m_targetProgress = 0;
    float m_currentProgress = 0;
};
