/*
 * Shows the player's gold, bricks and profile above the home pages. While the page is enabled, the
 * gold and brick events refresh their own texts; the profile has no such event here and is filled
 * by Initialise.
 */
#include "game/ui/shell/View_TopPage.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/home/MainManager.h"
#include "game/services/NewAudioController.h"
#include "game/ui/ranking/UI_PlayerInfo.h"
#include "game/ui/shell/View_SettingPage.h"
#include "vantor/event/EventSystem.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/ButtonTools.h"

using Vantor::EventSystem;
using Vantor::UIManager;

void View_TopPage::Initialise() {
    RefreshGold();
    RefreshBrick();
    RefreshPlayerInfo();
}

void View_TopPage::PlayShowAnimation() {
    UIManager::OnPageOpened(*this);
}

void View_TopPage::PlayHideAnimation() {
    UIManager::OnPageClosed(*this);
}

void View_TopPage::OnEnable() {
    Vantor::Tools::AddButtonEvent(m_btnSetting, {this, &View_TopPage::OpenSettingPage});
    EventSystem::AddListener<&View_TopPage::RefreshGold>(Vantor::EventName::OnGoldChanged, this);
    EventSystem::AddListener<&View_TopPage::RefreshBrick>(Vantor::EventName::OnBrickChanged, this);
    // Amounts may have changed while the page was disabled and not listening, so both are read
    // again.
    RefreshGold();
    RefreshBrick();
}

void View_TopPage::OnDisable() {
    // Undoes OnEnable step by step with the same object and methods. Without it, each new enabling
    // would add another listener, and one tap would open the settings more than once.
    Vantor::Tools::RemoveButtonEvent(m_btnSetting, {this, &View_TopPage::OpenSettingPage});
    EventSystem::RemoveListener<&View_TopPage::RefreshGold>(Vantor::EventName::OnGoldChanged, this);
    EventSystem::RemoveListener<&View_TopPage::RefreshBrick>(Vantor::EventName::OnBrickChanged, this);
}

void View_TopPage::RefreshGold() {
    m_txtGold->SetText(ToText(GameData::Gold()));
}

void View_TopPage::RefreshBrick() {
    m_txtBrick->SetText(ToText(GameData::Brick()));
}

void View_TopPage::RefreshPlayerInfo() const {
    m_selfInfo->Init(MainManager::Instance().SelfPlayerInfo(), /*isShowChangeBtn=*/true);
}

void View_TopPage::OpenSettingPage() {
    UIManager::ShowPage<View_SettingPage>();
    NewAudioController::ClickBtn();
}
