#include "engine/core/Log.h"
#include "game/data/BaseData.h"
#include "game/data/CardIds.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/data/save/PairsText.h"
#include "game/data/save/PlayerState.h"
#include "vantor/tools/CoreExtensions.h"

namespace {

constexpr std::array kDevCardIds{102, 103, 104, 105, 151, 152, 153};

void AddCopies(int id, int copies) {
    CardCatalogue& cards = CurrentPlayer().heroCardData.value;
    if (cards.contains(id)) {
        cards[id].cardNum = CappedSum(cards[id].cardNum, copies);
    } else {
        cards[id] = {.cardNum = copies - 1, .cardExp = 0, .isNew = true};
    }
}

/// Null when the player does not own the card.
CardSaveData* OwnedCard(int id) {
    CardCatalogue& cards = CurrentPlayer().heroCardData.value;
    return cards.contains(id) ? &cards[id] : nullptr;
}

void SaveCards() {
    CurrentPlayer().heroCardData.Save();
}

}  // namespace

const CardCatalogue& GameData::HeroCardData() {
    return CurrentPlayer().heroCardData.value;
}

void GameData::AddNewCard(int id, int copies) {
    AddCopies(id, copies);
    SaveCards();
}

void GameData::AddNewCard(const CardCounts& copies) {
    for (const auto& [id, count] : copies) AddCopies(id, count);
    SaveCards();
}

void GameData::UpgradeCard(int id, int cost) {
    CardSaveData* card = OwnedCard(id);
    if (!card || card->cardNum < cost) return;
    card->cardNum -= cost;
    card->cardExp = CappedSum(card->cardExp, cost);
    SaveCards();
}

void GameData::UpdateCardNew() {
    for (const auto& [id, card] : HeroCardData()) OwnedCard(id)->isNew = false;
    SaveCards();
}

void GameData::UpdateCardNew(int id) {
    CardSaveData* card = OwnedCard(id);
    if (!card) return;
    card->isNew = false;
    SaveCards();
}

void GameData::GM_UpgradeCardToLevel(int id, int level) {
    CardSaveData* card = OwnedCard(id);
    if (!card) return;
    card->cardExp = CappedSum(card->cardExp, ExcelConfig::Instance().Card.At(level).card_cost);
    SaveCards();
}

void GameData::DevRandomGetCards(int count) {
    std::vector<int> ids(kDevCardIds.begin(), kDevCardIds.end());
    // The next start would refuse a save that holds a card which the tables lack.
    std::erase_if(ids, [](int id) { return !ExcelConfig::Instance().units.Get(id); });
    if (ids.empty()) return Log::Warning("Units.csv has none of the developer's cards");

    CardCounts drawn;
    for (int i = 0; i < count; ++i) ++drawn[Vantor::GetRandomItem(ids)];
    AddNewCard(drawn);
    Log::Info("{}", PairsText(drawn));
}

CardAttributes& GameData::AttributeData() {
    return CurrentPlayer()._attributeData.value;
}

void GameData::SetAttributeData(const CardAttributes& attributes) {
    if (&attributes != &AttributeData()) AttributeData() = attributes;
    CurrentPlayer()._attributeData.Save();
}

const std::vector<int>& GameData::BattleCard() {
    return CurrentPlayer().battleCard.value;
}

void GameData::AddBattleCard(int id) {
    if (CardIds::IsUnit(id)) CurrentPlayer().battleCard.Append(id);
}

void GameData::SwitchBattaleCard(int newId, int oldId) {
    Saved<std::vector<int>>& deck = CurrentPlayer().battleCard;
    const auto place = std::ranges::find(deck.value, oldId);
    if (place == deck.value.end()) return;
    *place = newId;
    deck.Save();
}

void GameData::UnlockCard(int id) {
    AddNewCard(id, 1);
    const bool hasRoom = std::ssize(BattleCard()) < BaseData::MaxBattleCardCount;
    if (hasRoom && std::ranges::count(BattleCard(), id) == 0) AddBattleCard(id);
}
