#include "playtest/bot/CollectionSense.h"

#include "engine/ui/Button.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/home/MainManager.h"
#include "game/ui/collection/UI_CardCatalogCell.h"
#include "game/ui/collection/UI_CardCatalogPopup.h"
#include "game/ui/collection/View_CollectionPage.h"
#include "vantor/pages/UIManager.h"

namespace {

/// A card outside the deck gets gold only when there is this many times its price.
constexpr int kSpareGoldFactor = 3;
/// A card must be this much stronger to be worth a swap.
constexpr float kSwapMargin = 1.05F;

bool IsInDeck(int cardId) {
    return std::ranges::count(GameData::BattleCard(), cardId) > 0;
}

/// Damage times staying power, both as the card's popup shows them.
float Strength(int cardId) {
    const Units_Entity& row = ExcelConfig::Instance().units.At(cardId);
    const BaseAttributeData& stats = MainManager::Instance().AttributeData().at(cardId);
    return row.dps * stats.atk / row.atk * (row.hp + row.shield) * stats.hp / row.hp;
}

bool DeservesUpgrade(int cardId) {
    const MainManager& home = MainManager::Instance();
    if (std::ranges::count(home.CanLevelUpCards(), cardId) == 0) return false;
    const int price = ExcelConfig::Instance().Card.At(home.GetCardLevel(cardId)).gold_cost;
    return GameData::IsGoldEnough(IsInDeck(cardId) ? price : price * kSpareGoldFactor);
}

std::optional<int> NextUpgrade() {
    std::optional<int> next;
    for (const int cardId : MainManager::Instance().CanLevelUpCards()) {
        if (DeservesUpgrade(cardId) && (!next || IsInDeck(cardId))) next = cardId;
    }
    return next;
}

int WeakestInDeck() {
    return std::ranges::min(GameData::BattleCard(), {}, Strength);
}

std::optional<int> NextRecruit() {
    for (const auto& [cardId, stats] : MainManager::Instance().AttributeData()) {
        if (!IsInDeck(cardId) && Strength(cardId) > Strength(WeakestInDeck()) * kSwapMargin) return cardId;
    }
    return std::nullopt;
}

/// Empty while the page shows no cell of the card, as in the frames in which it lays its cells out.
Ref<UI_CardCatalogCell> CellOf(const View_CollectionPage& page, int cardId) {
    const auto& cells = IsInDeck(cardId) ? page.BattleCardCells() : page.CollectionCardCells();
    const auto found =
        std::ranges::find_if(cells, [&](auto cell) { return IsShown(cell) && cell->UnitsID() == cardId; });
    return found == cells.end() ? nullptr : *found;
}

/// Presses an entry of the card's small menu, opening that first.
bool UseMenu(Hand& hand, UI_CardCatalogCell& cell, Ref<SceneObject> entry) {
    return hand.TapOrScrollTo(IsShown(entry) ? *entry : cell.BtnShowPopup());
}

bool TendPopup(Hand& hand, const UI_CardCatalogPopup& popup) {
    if (DeservesUpgrade(popup.m_cardCell->UnitsID())) return hand.Tap(popup.BtnUpgrade());
    return hand.Tap(popup.m_btnClose) || hand.Tap(popup.m_btnClose2);
}

}  // namespace

bool HasCollectionWork() {
    const bool hasNew = std::ranges::any_of(GameData::HeroCardData(), [](auto& card) { return card.second.isNew; });
    return hasNew || NextUpgrade() || NextRecruit();
}

bool TendCollection(Hand& hand) {
    const auto popup = Vantor::UIManager::GetPage<UI_CardCatalogPopup>();
    if (IsShown(popup)) return TendPopup(hand, *popup);

    const auto page = Vantor::UIManager::GetPage<View_CollectionPage>();
    if (!IsShown(page)) return false;
    if (IsShown(page->panelKing)) return hand.Tap(page->btn_deck_off);
    if (page->ChoosCardId() != View_CollectionPage::kNoCard) {
        const auto weakest = CellOf(*page, WeakestInDeck());
        return weakest && hand.TapOrScrollTo(weakest->BtnShowPopup());
    }
    if (const auto cardId = NextRecruit()) {
        const auto cell = CellOf(*page, *cardId);
        return cell && UseMenu(hand, *cell, cell->m_equipBtn);
    }
    if (const auto cardId = NextUpgrade()) {
        const auto cell = CellOf(*page, *cardId);
        return cell && UseMenu(hand, *cell, cell->m_upgradeBtn);
    }
    return false;
}
