/*
 * Switches between the collection, home and leaderboard pages and keeps the tab bar's marks up to
 * date. A tap goes through SelectTab, which stores the index, redraws the buttons from it and then
 * shows the matching page while hiding the other two. The upgrade marks are worked out again on
 * each showing and, while the object is enabled, whenever gold changes.
 */
#include "game/ui/shell/View_MenuPage.h"

#include "engine/motion/FeedbackPlayer.h"
#include "game/data/BaseData.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/flow/GuideManager.h"
#include "game/home/MainManager.h"
#include "game/services/NewAudioController.h"
#include "game/ui/collection/View_CollectionPage.h"
#include "game/ui/ranking/View_RankPage.h"
#include "game/ui/shell/View_MainPage.h"
#include "vantor/event/EventSystem.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/ButtonTools.h"

using Vantor::EventSystem;
using Vantor::UIManager;

namespace {

bool HasNewCard() {
    return std::ranges::any_of(GameData::HeroCardData(), [](const auto& card) { return card.second.isNew; });
}

bool CanAffordAnUpgrade() {
    const MainManager& home = MainManager::Instance();
    // The price comes from the row of the card's current level. One affordable card is enough.
    return std::ranges::any_of(home.CanLevelUpCards(), [&](int cardId) {
        return GameData::IsGoldEnough(ExcelConfig::Instance().Card.At(home.GetCardLevel(cardId)).gold_cost);
    });
}

// Stopping first makes an effect that is still running begin again from its start.
void Restart(Ref<FeedbackPlayer> effect) {
    StopFeedback(effect);
    PlayFeedback(effect);
}

// The fold hides the listed pages from left to right before the chosen one is shown.
template <class Shown, class... Hidden>
void ShowOnly() {
    (UIManager::HidePage<Hidden>(), ...);
    UIManager::ShowPage<Shown>();
}

}  // namespace

void View_MenuPage::Initialise() {
    m_selectedBtnTopIndex = kHome;
    // WireTab appends to both lists, so they must start empty for their indexes to match the tabs.
    m_btnSelected.clear();
    m_btnUnSelect.clear();
    for (int tab = 0; tab < std::ssize(m_btns); ++tab) WireTab(tab);
}

void View_MenuPage::WireTab(int tab) {
    SceneObject& button = m_btns[tab]->Child(0);
    // Clears listeners from an earlier Initialise, so that one tap does not select the tab twice.
    Vantor::Tools::RemoveAllButtonEvent(button);
    // A locked leaderboard button gets no listener at all. The level is read only here, so a tab
    // unlocked later responds after the next Initialise.
    const bool isLocked = tab == kLeaderboard && GameData::Level() < BaseData::EnhanceUnlockLevel;
    if (!isLocked) Vantor::Tools::AddButtonEvent(button, {this, [this, tab] { SelectTab(tab); }});
    m_btnSelected.emplace_back(m_btns[tab]->Child(1));
    m_btnUnSelect.emplace_back(button);
}

void View_MenuPage::PlayShowAnimation() {
    RefreshBtns();
    RefreshUpgradeTip();
    UIManager::OnPageOpened(*this);
}

void View_MenuPage::PlayHideAnimation() {
    UIManager::OnPageClosed(*this);
}

void View_MenuPage::OnEnable() {
    EventSystem::AddListener<&View_MenuPage::RefreshUpgradeTip>(Vantor::EventName::OnGoldChanged, this);
}

void View_MenuPage::OnDisable() {
    EventSystem::RemoveListener<&View_MenuPage::RefreshUpgradeTip>(Vantor::EventName::OnGoldChanged, this);
}

void View_MenuPage::SelectTab(int tab) {
    NewAudioController::ClickBtn();
    m_selectedBtnTopIndex = tab;
    RefreshBtns();
    ShowTargetPage();
}

void View_MenuPage::RefreshBtns() const {
    for (int tab = 0; tab < std::ssize(m_btnSelected); ++tab) {
        m_btnSelected[tab]->SetActive(tab == m_selectedBtnTopIndex);
        m_btnUnSelect[tab]->SetActive(tab != m_selectedBtnTopIndex);
    }
}

void View_MenuPage::ShowTargetPage() const {
    if (m_selectedBtnTopIndex == kCollection) ShowOnly<View_CollectionPage, View_RankPage, View_MainPage>();
    if (m_selectedBtnTopIndex == kHome) ShowOnly<View_MainPage, View_CollectionPage, View_RankPage>();
    if (m_selectedBtnTopIndex == kLeaderboard) ShowOnly<View_RankPage, View_CollectionPage, View_MainPage>();
}

void View_MenuPage::RefreshUpgradeTip() {
    m_tipUpgrade->SetActive(false);
    // Gold can change while the home data is not ready or the bar is hidden. The tip is already
    // off by then, and the red dot keeps its last state.
    if (!MainManager::IsInitialized() || !Object().IsActiveInHierarchy()) return;

    m_redDot->SetActive(HasNewCard());
    if (!CanAffordAnUpgrade()) return;
    if (!m_redDot->IsActive()) {
        m_tipUpgrade->SetActive(true);
        Restart(m_FxTipUpgrade);
    }
    // Checked even when the red dot has kept the tip hidden, since the tutorial depends only on an
    // affordable upgrade and on not being finished.
    if (!GameData::IsGuideFinished(GuideType::Upgrade)) {
        Log::Info("卡牌可升级，应该弹出升级引导");
        GuideManager::Instance().InitGuide_Upgrade();
    }
}

void View_MenuPage::RefreshEnhanceTip(bool isShow) const {
    if (!Object().IsActiveInHierarchy()) return;
    m_tipEnhance->SetActive(isShow);
    // Repeated calls leave a running effect alone, so it does not jump back to its start.
    if (isShow && m_FxTipEnhance && !m_FxTipEnhance->IsPlaying()) Restart(m_FxTipEnhance);
}
