/*
 * Loads the save into a local `PlayerState` and tests that, so the running player's state stays
 * untouched. Values of the wrong type already throw while loading; counters, avatars, cards and
 * the deck are then tested for values that cannot be right, and last the ids are looked up in the
 * tables. A bad value throws `DamagedSave`, an id without a row `ForeignSave`, and the first throw
 * ends the check. The lookups come last, so that a value that fails an earlier rule is reported as
 * damage and not blamed on the tables.
 */
#include "game/data/save/SaveCheck.h"

#include <algorithm>
#include <set>

#include "engine/core/Errors.h"
#include "engine/core/NumberText.h"
#include "engine/store/SaveValue.h"
#include "game/data/BaseData.h"
#include "game/data/CardIds.h"
#include "game/data/save/BattleData.h"
#include "game/data/save/PlayerState.h"
#include "game/data/save/SoundSave.h"
#include "game/data/tables/TableSet.h"

namespace {

void Require(bool holds, const char* key, std::string_view reason) {
    if (!holds) throw DamagedSave(Formatted("\"{}\": {}", key, reason));
}

// `least` itself is allowed, and the upper limit is `kMaxSavedCount`: with a `least` of 0, both -1
// and 1'000'000'001 fail.
void RequireCount(int count, const char* key, int least = 0) {
    Require(SoundSave::IsCount(count, least), key, Formatted("{} is out of range", count));
}

void RequireAvatar(int id, const char* key) {
    Require(SoundSave::IsAvatar(id), key, Formatted("there is no avatar {}", id));
}

/// Every value that a run may load, which throws on one of the wrong type.
PlayerState LoadEverything(const SaveStore& store) {
    PlayerState state;
    state.Load(store);
    // `PlayerState::Load` skips the play time, but `CheckCounters` tests it, so it is loaded here.
    state.playTime.Load(store);
    // The results of these two loads are dropped; they run only to throw on a wrong type.
    store.Load<std::vector<int>>(ConstStrings::GuidedTrap, {});
    store.Load<BattleData>(ConstStrings::BattleData, {});
    return state;
}

void CheckCounters(const PlayerState& state) {
    for (const Saved<int>* saved : {&state.loginIndex, &state.gold, &state.brick, &state.buildingIndex,
                                    &state.buildingCache, &state.trophy, &state.levelRewardClaimed, &state.playTime}) {
        RequireCount(saved->value, saved->key);
    }
    RequireCount(state.playLevel.value, state.playLevel.key, 1);
    RequireCount(state.aiDifficulty.value, state.aiDifficulty.key, 1);
    // `kNoLevelReward` is -1, so -1 passes as "nothing waiting" and -2 fails.
    RequireCount(state.levelRewardCache.value, state.levelRewardCache.key, kNoLevelReward);
}

void CheckPlayers(const PlayerState& state) {
    RequireAvatar(state.playerAvatar.value, state.playerAvatar.key);
    for (const EnemyArrestData& leader : state.arrestData.value) RequireAvatar(leader.iconId, state.arrestData.key);
    for (const RankSaveCell& npc : state.rankData.value.RankNpcs) RequireAvatar(npc.avatarid, state.rankData.key);
}

void CheckCards(const PlayerState& state) {
    for (const auto& [id, card] : state.heroCardData.value) {
        RequireCount(card.cardNum, state.heroCardData.key, SoundSave::kFewestSpareCopies);
        RequireCount(card.cardExp, state.heroCardData.key);
    }
    for (const auto& [id, stats] : state._attributeData.value) {
        RequireCount(stats.lv, state._attributeData.key, 1);
        // Stated as what must hold, so that a NaN fails as well: it is not above 0.
        Require(stats.atk > 0 && stats.hp > 0, state._attributeData.key, "a card has no attack or no health");
    }
}

void CheckDeck(const PlayerState& state) {
    const auto& [key, deck] = state.battleCard;
    const CardCatalogue& owned = state.heroCardData.value;
    // Both are empty or neither is: a new player has no cards and no deck, but owning cards with
    // an empty deck counts as damage.
    Require(deck.empty() == owned.empty(), key, "the deck and the collection do not match");
    Require(std::ssize(deck) <= BaseData::MaxBattleCardCount, key, "the deck is too large");
    // The set drops repeats: a deck of 4, 7, 4 gives a set of 2 against a size of 3, and fails.
    Require(std::set(deck.begin(), deck.end()).size() == deck.size(), key, "a card is in the deck twice");
    for (const int id : deck) {
        // Owning the card is not enough; its id must also be one that `CardIds::IsUnit` accepts.
        Require(owned.contains(id) && CardIds::IsUnit(id), key, Formatted("card {} cannot be in the deck", id));
    }
}

template <class Row>
void RequireRow(const Table<Row>& table, int id, std::string_view kind) {
    if (table.Get(id)) return;
    // A different type from `DamagedSave`, because the save may be sound and merely belong to
    // other tables.
    throw ForeignSave(
        Formatted("The save names {} {}, which {}.csv lacks. The save was left as it is: start the game "
                  "with the tables that it was made with, or with another --save-dir.",
                  kind, id, table.name));
}

void CheckAgainstTables(const PlayerState& state, const TableSet& tables) {
    for (const auto& [id, card] : state.heroCardData.value) RequireRow(tables.units, id, "card");
    for (const auto& [id, stats] : state._attributeData.value) RequireRow(tables.units, id, "card");
    RequireRow(tables.building, state.buildingIndex.value, "building");
    // The -1 for "no reward waiting" names no building, so looking it up would refuse a sound
    // save.
    if (state.levelRewardCache.value != kNoLevelReward)
        RequireRow(tables.building, state.levelRewardCache.value, "building");
    RequireRow(tables.aiDifficulty, state.aiDifficulty.value, "difficulty");
    for (const RankSaveCell& npc : state.rankData.value.RankNpcs)
        RequireRow(tables.randomName, npc.nameId, "player name");
}

}  // namespace

void CheckSave(const SaveStore& store) {
    const PlayerState state = LoadEverything(store);
    CheckCounters(state);
    CheckPlayers(state);
    CheckCards(state);
    CheckDeck(state);
    CheckAgainstTables(state, Service<TableSet>());
}
