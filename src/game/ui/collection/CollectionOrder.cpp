/*
 * Splits the unit cards outside the deck into owned and locked. The owned are sorted by rarity,
 * while the locked follow the arenas, with each arena's cards sorted by rarity.
 */
#include "game/ui/collection/CollectionOrder.h"

#include <algorithm>

#include "game/data/CardIds.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/ui/cards/ArenaCards.h"

namespace {

void SortByRarity(std::vector<int>& cardIds) {
    std::ranges::sort(cardIds, {}, [](int id) { return std::pair(ExcelConfig::Instance().units.At(id).rarity, id); });
}

std::vector<int> UnlockOrder() {
    std::vector<int> order;
    for (std::vector<int>& featured : ArenaCards()) {
        // SortByRarity looks each id up with At, so ids without a units row are dropped before it
        // runs.
        std::erase_if(featured, [](int id) { return !CardIds::IsUnit(id) || !ExcelConfig::Instance().units.Get(id); });
        SortByRarity(featured);
        order.insert(order.end(), featured.begin(), featured.end());
    }
    return order;
}

}  // namespace

CollectionOrder CollectionOrder::OfPlayer() {
    CollectionOrder cards;
    for (const Units_Entity& card : ExcelConfig::Instance().units) {
        if (!CardIds::IsUnit(card.id) || std::ranges::count(GameData::BattleCard(), card.id) > 0) continue;
        (GameData::HeroCardData().contains(card.id) ? cards.unlocked : cards.locked).push_back(card.id);
    }
    SortByRarity(cards.unlocked);
    const std::vector<int> order = UnlockOrder();
    // A card that no arena features gets order.size() as its key: with order 7, 3 the locked 3, 5,
    // 7 get keys 1, 2, 0 and come out as 7, 3, 5.
    std::ranges::stable_sort(cards.locked, {}, [&](int id) { return std::ranges::find(order, id) - order.begin(); });
    return cards;
}
