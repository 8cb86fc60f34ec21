/*
 * Runs the steps shared by the match-end popups: effects, figures, then the way home. Each
 * subclass supplies only ShowFigures.
 */
#include "game/ui/results/ResultPopup.h"

#include "engine/motion/FeedbackPlayer.h"
#include "game/flow/GameManager.h"
#include "game/services/NewAudioController.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/ButtonTools.h"

void ResultPopup::Initialise() {
    Vantor::Tools::AddButtonEvent(m_btnContinue, {this, &ResultPopup::OnContinue});
}

void ResultPopup::PlayShowAnimation() {
    // Takes away a speed-up but does not lift a pause: 2 becomes 1, and 0 stays 0.
    Time::SetScale(std::min(Time::Scale(), 1.0F));
    PlayFeedback(m_FxShow);
    PlayFeedback(m_FxSoundShow);
    ShowFigures();
    Vantor::UIManager::OnPageOpened(*this);
}

void ResultPopup::PlayHideAnimation() {
    Vantor::UIManager::OnPageClosed(*this);
}

void ResultPopup::OnContinue() {
    NewAudioController::ClickBtn();
    StartRoutine(EnterHome());
}

Routine ResultPopup::EnterHome() {
    const SceneLoad home = GameManager::Instance().LoadSceneAsync();
    if (!home) co_return;
    while (home.Progress() < SceneLoad::kReadyProgress) co_await NextFrame();
    // The loaded scene is entered only here, once its progress reaches kReadyProgress.
    home.Activate();
}
