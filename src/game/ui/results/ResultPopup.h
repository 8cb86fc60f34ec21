#pragma once

#include "vantor/pages/UI_Page.h"

class Button;
class FeedbackPlayer;

/// What the popups at the end of a match share: they show what it earned, and their button leads home.
class ResultPopup : public Vantor::UI_Page {
public:
    Ref<FeedbackPlayer> m_FxShow;
    Ref<FeedbackPlayer> m_FxSoundShow;
    Ref<Button> m_btnContinue;

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    void OnContinue();

private:
    virtual void ShowFigures() = 0;
    static Routine EnterHome();
};
