/*
 * Grants, upgrades and marks the player's cards, and keeps the deck. Functions change the live
 * catalogue or deck first and save afterwards, so a path that returns early leaves both as they
 * were. The deck holds only ids, and a card must be in the catalogue before it may join, which is
 * why UnlockCard grants the copy first.
 */
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "game/data/BaseData.h"
#include "game/data/CardIds.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/data/save/PairsText.h"
#include "game/data/save/PlayerState.h"
#include "game/data/save/SoundSave.h"
#include "vantor/tools/CoreExtensions.h"

namespace {

constexpr std::array kDevCardIds{102, 103, 104, 105, 151, 152, 153};

/// A card that the tables lack would stop the next start, and fewer than no copies cannot be granted.
bool IsGrantable(int id, int copies) {
    return SoundSave::Allows(copies >= 0, "AddNewCard", Formatted("{} copies of card {}", copies, id)) &&
           SoundSave::Allows(ExcelConfig::Instance().units.Get(id) != nullptr, "AddNewCard",
                             Formatted("Units.csv has no card {}", id));
}

void AddCopies(int id, int copies) {
    CardCatalogue& cards = CurrentPlayer().heroCardData.value;
    if (cards.contains(id)) {
        cards[id].cardNum = CappedSum(cards[id].cardNum, copies);
    } else {
        // A first grant of 3 copies leaves cardNum at 2, and the card starts as new with no
        // experience.
        cards[id] = {.cardNum = copies - 1, .cardExp = 0, .isNew = true};
    }
}

/// Null when the player does not own the card.
CardSaveData* OwnedCard(int id) {
    // The pointer leads into the live catalogue, so a change made through it needs SaveCards to be
    // kept. Testing contains first means that an id the player lacks is not used as an index.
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
    if (!IsGrantable(id, copies)) return;
    AddCopies(id, copies);
    SaveCards();
}

void GameData::AddNewCard(const CardCounts& copies) {
    for (const auto& [id, count] : copies) {
        // A refused entry is skipped while the rest are still granted, and one save covers the
        // whole batch.
        if (IsGrantable(id, count)) AddCopies(id, count);
    }
    SaveCards();
}

// Moves the cost from spare copies to experience: 10 copies and 5 experience at a cost of 4 become
// 6 and 9.
void GameData::UpgradeCard(int id, int cost) {
    CardSaveData* card = OwnedCard(id);
    if (!card || card->cardNum < cost) return;
    // A negative cost passes the test above, and would then add copies and lower the experience.
    if (!SoundSave::Allows(cost >= 0, "UpgradeCard", Formatted("a cost of {} copies", cost))) return;
    card->cardNum -= cost;
    card->cardExp = CappedSum(card->cardExp, cost);
    SaveCards();
}

void GameData::UpdateCardNew() {
    // Writing through OwnedCard does not disturb the loop, because these ids exist and no entry is
    // added.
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
    // Adds to the experience already there and takes no copies, unlike UpgradeCard.
    card->cardExp = CappedSum(card->cardExp, ExcelConfig::Instance().Card.At(level).card_cost);
    SaveCards();
}

void GameData::DevRandomGetCards(int count) {
    std::vector<int> ids(kDevCardIds.begin(), kDevCardIds.end());
    // The next start would refuse a save that holds a card which the tables lack.
    std::erase_if(ids, [](int id) { return !ExcelConfig::Instance().units.Get(id); });
    if (ids.empty()) return Log::Warning("Units.csv has none of the developer's cards");

    CardCounts drawn;
    // Repeated draws add up by id: 102, 102 and 104 become two copies of 102 and one of 104,
    // granted together.
    for (int i = 0; i < count; ++i) ++drawn[Vantor::GetRandomItem(ids)];
    AddNewCard(drawn);
    Log::Info("{}", PairsText(drawn));
}

CardAttributes& GameData::AttributeData() {
    return CurrentPlayer()._attributeData.value;
}

void GameData::SetAttributeData(const CardAttributes& attributes) {
    // The address test spares copying the table onto itself when the caller passes back what
    // AttributeData returned.
    if (&attributes != &AttributeData()) AttributeData() = attributes;
    CurrentPlayer()._attributeData.Save();
}

const std::vector<int>& GameData::BattleCard() {
    return CurrentPlayer().battleCard.value;
}

namespace {

/// The deck holds owned cards, each once.
bool MayJoinDeck(int id, std::string_view operation) {
    return SoundSave::Allows(OwnedCard(id) != nullptr, operation, Formatted("card {} is not owned", id)) &&
           SoundSave::Allows(std::ranges::count(GameData::BattleCard(), id) == 0, operation,
                             Formatted("card {} is in the deck already", id));
}

}  // namespace

void GameData::AddBattleCard(int id) {
    if (!CardIds::IsUnit(id) || !MayJoinDeck(id, "AddBattleCard")) return;
    const bool hasRoom = std::ssize(BattleCard()) < BaseData::MaxBattleCardCount;
    if (!SoundSave::Allows(hasRoom, "AddBattleCard", Formatted("the deck is full for card {}", id))) return;
    CurrentPlayer().battleCard.Append(id);
}

// Replaces in place, so the order stays: in a deck of 1, 2, 3, 5, putting 4 for 2 gives 1, 4, 3,
// 5.
void GameData::SwitchBattaleCard(int newId, int oldId) {
    Saved<std::vector<int>>& deck = CurrentPlayer().battleCard;
    const auto place = std::ranges::find(deck.value, oldId);
    // Swapping a card for itself ends here, since MayJoinDeck would refuse it as a duplicate.
    if (place == deck.value.end() || newId == oldId) return;
    const bool isUnit = SoundSave::Allows(CardIds::IsUnit(newId), "SwitchBattaleCard",
                                          Formatted("card {} cannot be in the deck", newId));
    if (!isUnit || !MayJoinDeck(newId, "SwitchBattaleCard")) return;
    *place = newId;
    deck.Save();
}

void GameData::UnlockCard(int id) {
    AddNewCard(id, 1);
    const bool hasRoom = std::ssize(BattleCard()) < BaseData::MaxBattleCardCount;
    // Testing both conditions here lets a full deck, or a card that is in it already, pass quietly
    // without reaching the checks in AddBattleCard.
    if (hasRoom && std::ranges::count(BattleCard(), id) == 0) AddBattleCard(id);
}
