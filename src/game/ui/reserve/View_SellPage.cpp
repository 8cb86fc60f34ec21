/*
 * Holds the game paused while the sell question is open. Answering no plays the hiding effect,
 * whose completion hides the page, and that in turn ends the pause.
 */
#include "game/ui/reserve/View_SellPage.h"

#include "engine/motion/FeedbackPlayer.h"
#include "game/services/NewAudioController.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/ButtonTools.h"

using Vantor::UIManager;

void View_SellPage::Initialise() {
    Vantor::Tools::AddButtonEvent(m_btnYes, {this, &View_SellPage::OnYesButtonClicked});
    Vantor::Tools::AddButtonEvent(m_btnNo, {this, &View_SellPage::OnNoButtonClicked});
    // Removing first keeps a repeated Initialise from leaving two handlers.
    m_FxHide->onComplete.RemoveAllOf(this);
    m_FxHide->onComplete.Add(this, [] { UIManager::HidePage<View_SellPage>(); });
}

void View_SellPage::PlayShowAnimation() {
    pause_.Begin();
    PlayFeedback(m_FxShow);
    UIManager::OnPageOpened(*this);
    isPageDisplayed = true;
}

void View_SellPage::PlayHideAnimation() {
    pause_.End();
    UIManager::OnPageClosed(*this);
    isPageDisplayed = false;
}

void View_SellPage::OnNoButtonClicked() {
    // Further taps during the effect neither click nor restart it.
    if (m_FxHide->IsPlaying()) return;
    NewAudioController::ClickBtn();
    m_FxHide->Play();
}
