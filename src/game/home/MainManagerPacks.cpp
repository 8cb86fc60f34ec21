/*
 * Draws card packs and grants them. Each way of opening one builds a map from card id to copies
 * and hands it to GrantPack, which adds the cards to the collection before computing missing
 * stats. The list of cards ready to level up is not touched by that, so callers refresh it
 * themselves.
 */
#include "engine/core/Log.h"
#include "game/data/CardIds.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/data/save/PairsText.h"
#include "game/home/MainManager.h"
#include "vantor/tools/WeightedDraw.h"

namespace {

constexpr int kDevPackKinds = 3;

/// At least 1.
int WeightOfLevel(int level) {
    const Card_Entity* row = ExcelConfig::Instance().Card.Get(level);
    // The floor of 1 keeps every undrawn card drawable, since DrawKinds uses 0 to mark a card as
    // taken.
    return row ? std::max(row->roll_rule, 1) : 1;
}

/// Up to `count` different cards, each drawn by the weight of its level.
std::vector<int> DrawKinds(int count) {
    std::vector<int> candidates;
    std::vector<int> weights;
    for (const auto& [id, stats] : GameData::AttributeData()) {
        if (!CardIds::IsUnit(id)) continue;
        candidates.push_back(id);
        weights.push_back(WeightOfLevel(stats.lv));
    }

    std::vector<int> kinds;
    // Capping at the number of candidates ends the loop before all the weights are 0.
    while (std::ssize(kinds) < std::min(count, ListExtensions::Length(candidates))) {
        const int drawn = Vantor::DrawByWeight(weights);
        kinds.push_back(candidates[drawn]);
        weights[drawn] = 0;
    }
    return kinds;
}

}  // namespace

CardCounts MainManager::OpenCardsPack(int typeCount, int cardCount) {
    std::vector<int> owned;
    for (const auto& [id, card] : GameData::HeroCardData()) owned.push_back(id);
    // The cap keeps GetUniqueRandom from throwing when fewer kinds are owned than asked for.
    const std::vector<int> kinds = GetUniqueRandom(owned, std::min(typeCount, ListExtensions::Length(owned)));

    CardCounts pack;
    // Each copy picks its kind independently, so some kinds may get none: 2 copies among 3 kinds
    // fill at most 2.
    for (int i = 0; i < cardCount; ++i) ++pack[Vantor::GetRandomItem(kinds)];
    GrantPack(pack, "[OpenCardsPack]");
    return pack;
}

CardCounts MainManager::OpenCardsPackNew(int typeCount, int cardCount) {
    CardCounts pack;
    for (const int id : DrawKinds(typeCount)) pack[id] = cardCount;
    GrantPack(pack, "[OpenCardsPackNew]");
    return pack;
}

std::optional<CardCounts> MainManager::OpenLevelReward() {
    if (GameData::LevelRewardCache() == kNoLevelReward) return std::nullopt;
    const Building_Entity& building = ExcelConfig::Instance().building.At(GameData::LevelRewardCache());
    // Reset before the pack is opened, so that a second call finds no reward. The row has to be
    // looked up first, because the reset clears its id.
    GameData::ResetLevelRewardCache();
    const std::vector<int> copiesAndKinds = ListCell::Ints(building.cards);
    // The first number is the copies and the last the kinds: 20 and 3 give 20 copies among up to 3
    // kinds.
    return OpenCardsPack(copiesAndKinds.back(), copiesAndKinds.front());
}

void MainManager::DevOpenCardsPack(int cardCount) {
    OpenCardsPackNew(kDevPackKinds, cardCount);
    RefreshAllCardsCanLevelUp();
}

void MainManager::GrantPack(const CardCounts& pack, std::string_view logPrefix) {
    GameData::AddNewCard(pack);
    Log::Info("{}{}", logPrefix, PairsText(pack));
    for (const auto& [id, copies] : pack) {
        // Has to follow AddNewCard, because a card that is not owned gets no stats.
        if (!AttributeData().contains(id)) InitAttributeData(id);
    }
}
