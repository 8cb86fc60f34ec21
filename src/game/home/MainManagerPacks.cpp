#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/CardIds.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/data/save/PairsText.h"
#include "game/home/MainManager.h"

namespace {

constexpr int kDevPackKinds = 3;

struct Candidate {
    int cardId;
    int weight;  ///< At least 1.
};

std::vector<Candidate> PackCandidates() {
    std::vector<Candidate> candidates;
    for (const auto& [id, stats] : GameData::AttributeData()) {
        const Card_Entity* level = ExcelConfig::Instance().Card.Get(stats.lv);
        if (CardIds::IsUnit(id)) candidates.push_back({id, level ? std::max(level->roll_rule, 1) : 1});
    }
    return candidates;
}

/// Draws a card by weight and takes it out of the candidates.
int TakeByWeight(std::vector<Candidate>& candidates) {
    int total = 0;
    for (const Candidate& candidate : candidates) total += candidate.weight;

    auto drawn = candidates.begin();
    for (int roll = Random::Range(0, total); roll >= drawn->weight; ++drawn) roll -= drawn->weight;
    const int cardId = drawn->cardId;
    candidates.erase(drawn);
    return cardId;
}

}  // namespace

CardCounts MainManager::OpenCardsPack(int typeCount, int cardCount) {
    std::vector<int> owned;
    for (const auto& [id, card] : GameData::HeroCardData()) owned.push_back(id);
    const std::vector<int> kinds = GetUniqueRandom(owned, std::min(typeCount, ListExtensions::Length(owned)));

    CardCounts pack;
    for (int i = 0; i < cardCount; ++i) ++pack[Vantor::GetRandomItem(kinds)];
    GrantPack(pack, "[OpenCardsPack]");
    return pack;
}

CardCounts MainManager::OpenCardsPackNew(int typeCount, int cardCount) {
    std::vector<Candidate> candidates = PackCandidates();
    CardCounts pack;
    for (int i = 0; i < typeCount && !candidates.empty(); ++i) pack[TakeByWeight(candidates)] = cardCount;
    GrantPack(pack, "[OpenCardsPackNew]");
    return pack;
}

std::optional<CardCounts> MainManager::OpenLevelReward() {
    if (GameData::LevelRewardCache() == kNoLevelReward) return std::nullopt;
    const Building_Entity& building = ExcelConfig::Instance().building.At(GameData::LevelRewardCache());
    GameData::ResetLevelRewardCache();
    const std::vector<int> copiesAndKinds = ListCell::Ints(building.cards);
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
        if (!AttributeData().contains(id)) InitAttributeData(id);
    }
}
