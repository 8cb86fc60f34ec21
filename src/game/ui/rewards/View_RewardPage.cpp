/*
 * Lays out one cell for each prize and reveals them in turn. Init opens the page, blocks closing,
 * fills the cells while they are inactive and starts Reveal, which activates them at intervals and
 * finally allows closing.
 */
#include "game/ui/rewards/View_RewardPage.h"

#include "engine/motion/FeedbackPlayer.h"
#include "engine/ui/Button.h"
#include "game/ui/CellCopies.h"
#include "game/ui/rewards/UI_CardRewardCell.h"
#include "vantor/pages/UIManager.h"

using Vantor::UIManager;

namespace {

constexpr float kRevealInterval = 0.4F;  ///< Seconds between two cards.

}  // namespace

void View_RewardPage::Initialise() {
    m_btnClose->onClick.Add(this, [] { UIManager::HidePage<View_RewardPage>(); });
}

void View_RewardPage::PlayShowAnimation() {
    UIManager::OnPageOpened(*this);
    isPageDisplayed = true;
}

void View_RewardPage::PlayHideAnimation() {
    UIManager::OnPageClosed(*this);
    isPageDisplayed = false;
}

void View_RewardPage::Init(const CardCounts& rewardCards, int goldNum, bool isUnlockNewCard) {
    ShowPage();
    AllowClose(false);
    if (m_goPack) m_goPack->SetActive(!rewardCards.empty());

    // Must match the cells filled below. Three cards and 50 gold make 4 cells: the last appears
    // after 1.2 seconds and closing is allowed after 1.6.
    const int count = static_cast<int>(rewardCards.size()) + (goldNum > 0 ? 1 : 0);
    PrepareCells(count);
    auto cell = cells.begin();
    if (goldNum > 0) (*cell++)->InitGold(goldNum);
    for (const auto& [id, copies] : rewardCards) (*cell++)->InitCard(id, copies, isUnlockNewCard);

    PlayFeedback(fxPopup);
    PlayFeedback(fxSoundPopup);
    // Ends a reveal left from an earlier call, which would otherwise show cells and allow closing
    // too early.
    StopAllRoutines();
    StartRoutine(Reveal(count));
}

void View_RewardPage::PrepareCells(int count) {
    FillWithCopies(*m_tsContent, m_tsContent->Child(0), count);
    cells = m_tsContent->GetAllInChildren<UI_CardRewardCell>(Search::IncludeInactive);
    for (const auto cell : cells) cell->Object().SetActive(false);
}

Routine View_RewardPage::Reveal(int count) {
    for (int i = 0; i < count; ++i) {
        cells[i]->Show();
        co_await Seconds(kRevealInterval);
    }
    AllowClose(true);
}

void View_RewardPage::AllowClose(bool isAllowed) const {
    m_btnClose->interactable = isAllowed;
    m_goContinue->SetActive(isAllowed);
}
