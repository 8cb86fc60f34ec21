/*
 * Drives the settings popup: three switches, two close buttons and the way home. Each showing sets
 * the switches from the saved settings, and a tap flips the switch, saves the result and passes it
 * to the audio controller. Closing is indirect: the buttons only play m_FxHide, and its completion
 * hides the page.
 */
#include "game/ui/shell/View_SettingPage.h"

#include "engine/core/NumberText.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/data/Version.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneNames.h"
#include "game/services/NewAudioController.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/ButtonTools.h"

using Vantor::UIManager;
using Vantor::Tools::AddButtonEvent;

namespace {

/// The tutorial match cannot be left.
constexpr int kFirstQuittableMatch = 2;

}  // namespace

void View_SettingPage::Initialise() {
    m_txtVersion->SetText(Formatted("v{}", kGameVersion));
    // Decided once, when the page is initialised: match 1 hides the button, match 2 and later show
    // it outside the home scene.
    m_btnHome->SetActive(!SceneNames::IsHomeActive() && GameData::PlayLevel() >= kFirstQuittableMatch);

    AddButtonEvent(m_btnHome, {this, &View_SettingPage::OnHomeButtonClicked});
    AddButtonEvent(m_btnClose, {this, &View_SettingPage::OnCloseButtonClicked});
    AddButtonEvent(m_btnClose2, {this, &View_SettingPage::OnCloseButtonClicked});
    m_btnMusic.AddListener({this, &View_SettingPage::SetMusic});
    m_btnSound.AddListener({this, &View_SettingPage::SetSound});
    m_btnVibration.AddListener({this, &View_SettingPage::SetVibration});
    m_FxHide->onComplete.Add(this, [] { UIManager::HidePage<View_SettingPage>(); });
}

void View_SettingPage::PlayShowAnimation() {
    // Toggle flips what the switch shows, so the switch must agree with the saved setting before
    // the first tap.
    m_btnMusic.SetState(GameData::IsMusicOn());
    m_btnSound.SetState(GameData::IsSfxOn());
    m_btnVibration.SetState(GameData::IsVibrationOn());
    PlayFeedback(m_FxShow);
    UIManager::OnPageOpened(*this);
    isPageDisplayed = true;
}

void View_SettingPage::PlayHideAnimation() {
    UIManager::OnPageClosed(*this);
    isPageDisplayed = false;
}

void View_SettingPage::OnCloseButtonClicked() const {
    // A second tap during the hide effect would restart it and delay the closing.
    if (m_FxHide->IsPlaying()) return;
    NewAudioController::ClickBtn();
    m_FxHide->Play();
}

void View_SettingPage::OnHomeButtonClicked() const {
    NewAudioController::ClickBtn();
    m_FxHide->Play();
    GameManager::Instance().OnLevelQuit();
}

void View_SettingPage::SetMusic() const {
    // Toggle returns the new state, which is saved and then applied. The click comes last, after
    // the controller knows the new setting; sound and vibration follow the same order.
    GameData::SetIsMusicOn(m_btnMusic.Toggle());
    NewAudioController::SetMusicState(GameData::IsMusicOn());
    NewAudioController::ClickBtn();
}

void View_SettingPage::SetSound() const {
    GameData::SetIsSfxOn(m_btnSound.Toggle());
    NewAudioController::SetSoundState(GameData::IsSfxOn());
    NewAudioController::ClickBtn();
}

void View_SettingPage::SetVibration() const {
    GameData::SetIsVibrationOn(m_btnVibration.Toggle());
    NewAudioController::SetVibrationState(GameData::IsVibrationOn());
    NewAudioController::ClickBtn();
}
