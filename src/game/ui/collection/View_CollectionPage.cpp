/*
 * Runs the page of deck and collection, with a second panel for king cards. RefreshCells is the
 * central step: it finds the cells, cancels a pending choice, rebuilds the id lists and fills both
 * grids. A swap begins with ShowSwitchCardArrow, which stores the waiting card and makes the deck
 * cells shake. A press on one of them arrives at SwitchCard, which changes the deck and refreshes
 * again.
 */
#include "game/ui/collection/View_CollectionPage.h"

#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/data/tables/ListCell.h"
#include "game/flow/GuideManager.h"
#include "game/services/NewAudioController.h"
#include "game/ui/CellCopies.h"
#include "game/ui/cards/UI_PanelKing.h"
#include "game/ui/collection/CollectionOrder.h"
#include "game/ui/collection/UI_CardCatalogCell.h"
#include "game/ui/shell/View_MenuPage.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/ButtonTools.h"

using Vantor::UIManager;

namespace {

constexpr float kTipSeconds = 1;
constexpr int kSecondArena = 2;

/// 0 when there is none.
int LastCardFeaturedBy(int arenaId) {
    const ExcelConfig& tables = ExcelConfig::Instance();
    const Arena_Entity* arena = tables.arena.Get(arenaId);
    if (!arena) return 0;
    // The reward is matched by exact score, not by the nearest one below, so an arena whose
    // score_range has no such row yields 0.
    const auto entry = std::ranges::find(tables.trophyReward, arena->score_range, &TrophyReward_Entity::score);
    if (entry == tables.trophyReward.end()) return 0;
    std::vector<int> cardIds = ListCell::Ints(entry->reward_value);
    // Zeros are dropped because 0 stands for no card in the result: 12, 15, 0 gives 15.
    std::erase(cardIds, 0);
    return cardIds.empty() ? 0 : cardIds.back();
}

}  // namespace

Ref<UI_CardCatalogCell> View_CollectionPage::NewCard() const {
    const int cardId = LastCardFeaturedBy(kSecondArena);
    const auto cell = std::ranges::find(m_CollectionCardCells, cardId, [](auto each) { return each->UnitsID(); });
    // The test for 0 is needed because a cell that was never filled also reports id 0 and would
    // match.
    return cardId == 0 || cell == m_CollectionCardCells.end() ? nullptr : *cell;
}

void View_CollectionPage::Initialise() {
    CollectCells();
    SetCardSortingOrder(nullptr);
}

void View_CollectionPage::PlayShowAnimation() {
    RefreshCells();
    RefreshCardData();
    RefreshDeckKingPanel(false);
    UIManager::OnPageOpened(*this);
    Vantor::Tools::AddButtonEvent(btn_deck_off, {this, &View_CollectionPage::ShowDeckPanel});
    Vantor::Tools::AddButtonEvent(btn_king_off, {this, &View_CollectionPage::ShowKingPanel});
}

void View_CollectionPage::PlayHideAnimation() {
    SetCardSortingOrder(nullptr);
    UIManager::OnPageClosed(*this);
    Vantor::Tools::RemoveButtonEvent(btn_deck_off, {this, &View_CollectionPage::ShowDeckPanel});
    Vantor::Tools::RemoveButtonEvent(btn_king_off, {this, &View_CollectionPage::ShowKingPanel});
}

void View_CollectionPage::RefreshCells() {
    m_switchTip->SetActive(false);
    // The cells must be known before HideSwitchCardArrow, which walks the deck cells to stop their
    // arrows.
    CollectCells();
    HideSwitchCardArrow();

    const CollectionOrder order = CollectionOrder::OfPlayer();
    collectionCardIds_ = unlockedCardIds_ = order.unlocked;
    collectionCardIds_.insert(collectionCardIds_.end(), order.locked.begin(), order.locked.end());

    GrowCollection();
    FillDeck();
    FillCollection();
    TryGuide();
}

void View_CollectionPage::RefreshCardData() {
    GameData::UpdateCardNew();
    if (const auto menu = UIManager::GetPage<View_MenuPage>()) menu->RefreshUpgradeTip();
}

void View_CollectionPage::RefreshDeckKingPanel(bool isKing) {
    // While the king panel is open the deck tab shows its off look, the one that takes presses, so
    // the player can go back.
    for (const auto part : {panelKing, btn_deck_off, btn_king_on}) part->SetActive(isKing);
    for (const auto part : {panelDeck, btn_deck_on, btn_king_off}) part->SetActive(!isKing);
}

void View_CollectionPage::ShowKingPanel() {
    NewAudioController::ClickBtn();
    // Hidden cards stop shaking, so a choice that was left open could never be made.
    HideSwitchCardArrow();
    RefreshDeckKingPanel(true);
    ui_panelKing->Init();
}

void View_CollectionPage::ShowDeckPanel() {
    NewAudioController::ClickBtn();
    RefreshDeckKingPanel(false);
}

void View_CollectionPage::SetCardSortingOrder(Ref<UI_CardCatalogCell> card) {
    for (const Cells* cells : {&m_BattleCardCells, &m_CollectionCardCells}) {
        for (const auto cell : *cells) {
            if (cell != card) cell->HideMenu();
        }
    }
}

void View_CollectionPage::ShowSwitchCardArrow(int cardId) {
    SetChoice(cardId);
}

void View_CollectionPage::HideSwitchCardArrow() {
    SetChoice(kNoCard);
}

void View_CollectionPage::SwitchCard(int cardId) {
    // choosCardId_ has to be used before HideSwitchCardArrow sets it to kNoCard.
    GameData::SwitchBattaleCard(choosCardId_, cardId);
    HideSwitchCardArrow();
    RefreshCells();
}

void View_CollectionPage::TryGuide() {
    if (GameData::IsGuideFinished(GuideType::Upgrade)) return;
    const auto menu = UIManager::GetPage<View_MenuPage>();
    if (menu && menu->TipUpgrade()->IsActive()) GuideManager::Instance().InitGuide_Upgrade();
}

Routine View_CollectionPage::DelayHideTip() {
    co_await Seconds(kTipSeconds);
    m_switchTip->SetActive(false);
}

void View_CollectionPage::CollectCells() {
    const auto collect = [](Cells& cells, const SceneObject& parent) {
        // Searched for only while the list is empty, so later refreshes keep the same cells in the
        // same order.
        if (cells.empty()) cells = parent.GetAllInChildren<UI_CardCatalogCell>(Search::IncludeInactive);
    };
    collect(m_BattleCardCells, *m_battleCards);
    collect(m_CollectionCardCells, *m_collectionCards);
}

void View_CollectionPage::GrowCollection() {
    // The row count is an upper bound, as deck cards and rows that are not units stay out of the
    // collection; FillCollection hides the surplus.
    const int needed = ExcelConfig::Instance().units.Count();
    if (needed <= std::ssize(m_CollectionCardCells)) return;
    FillWithCopies(*m_collectionCards, m_CollectionCardCells.front()->Object(), needed);
    m_CollectionCardCells = m_collectionCards->GetAllInChildren<UI_CardCatalogCell>();
}

void View_CollectionPage::FillDeck() {
    const std::vector<int>& deck = GameData::BattleCard();
    for (std::size_t i = 0; i < m_BattleCardCells.size(); ++i) {
        m_BattleCardCells[i]->Object().SetActive(i < deck.size());
        if (i < deck.size()) m_BattleCardCells[i]->Init(deck[i], true);
    }
}

/// From the last cell backwards, as the layout reads them.
void View_CollectionPage::FillCollection() {
    for (std::size_t k = 0; k < m_CollectionCardCells.size(); ++k) {
        // With 10 cells and 3 cards, cells 9, 8 and 7 take cards 0, 1 and 2, and the others are
        // hidden.
        UI_CardCatalogCell& cell = *m_CollectionCardCells[m_CollectionCardCells.size() - 1 - k];
        cell.Object().SetActive(k < collectionCardIds_.size());
        if (k >= collectionCardIds_.size()) continue;
        cell.Init(collectionCardIds_[k], true);
        // Each locked cell moves in front of those placed before it, so read from the end the
        // locked cards keep their order and follow the owned ones.
        if (k >= unlockedCardIds_.size()) cell.Object().SetSiblingIndex(0);
    }
}

// Changes the id, the backdrop and the arrows together, so they stay in step. The shake that comes
// with the arrows is what makes ShowMenu send a press to SwitchCard.
void View_CollectionPage::SetChoice(int cardId) {
    choosCardId_ = cardId;
    m_chooseBg->SetActive(cardId != kNoCard);
    for (const auto cell : m_BattleCardCells) cell->ShowArrow(cardId != kNoCard);
}
