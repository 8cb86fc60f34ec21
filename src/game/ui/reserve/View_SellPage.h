#pragma once

#include "game/ui/reserve/TimePause.h"
#include "vantor/pages/UI_Page.h"

class Button;
class FeedbackPlayer;
class RoleEntity;
class Text;

/// Asks whether to sell a unit, with the game paused. What a sale does is up to whoever opens it.
class View_SellPage : public Vantor::UI_Page {
public:
    Ref<Button> m_btnYes;
    Ref<Button> m_btnNo;
    Ref<FeedbackPlayer> m_FxShow;  ///< Optional.
    Ref<FeedbackPlayer> m_FxHide;  ///< Its end hides the page.
    // For the opener to fill.
    Ref<Text> m_txtSiliver;
    int sellPrice = 0;
    Ref<RoleEntity> trapBase;

    bool IsOpened() const { return isPageDisplayed; }

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    void OnYesButtonClicked() {}
    void OnNoButtonClicked();

private:
    TimePause pause_;
};
