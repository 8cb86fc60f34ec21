/*
 * Builds the opponent's deck for a match and prepares the soldiers' pools. Setup looks up the
 * difficulty row, empties the previous deck, picks card ids from the player's collection, draws a
 * level for each and stores the scaled stats by card id. The deck sits in a service and not in the
 * component, so the static lookups need no instance.
 */
#include "game/battle/EnemyAI.h"

#include <numeric>

#include "engine/core/Random.h"
#include "game/battle/effects/PoolManager.h"
#include "game/board/NodeEntity.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "vantor/tools/CoreExtensions.h"

namespace {

/// The first of a difficulty's level weights is for this many levels below the player's average.
constexpr int kLevelsBelowAverage = 2;

struct EnemyDeck {
    CardAttributes cards;
};

// Levels 3, 4 and 4 average 3.67 and round to 4. The deck must not be empty, and each of its cards
// needs an entry in the attribute data.
int AverageDeckLevel() {
    const std::vector<int>& deck = GameData::BattleCard();
    int sum = 0;
    for (const int cardId : deck) sum += GameData::AttributeData().at(cardId).lv;
    return RoundToInt(static_cast<float>(sum) / static_cast<float>(deck.size()));
}

/// The levels that a difficulty allows, each with its weight.
struct LevelOdds {
    std::vector<int> levels;
    std::vector<float> weights;

    explicit LevelOdds(const AIDifficulty_Entity& difficulty) {
        // With an average of 5 and weights 0, 2, 5, level 3 is left out, level 4 gets 2 and level
        // 5 gets 5. For a low average the levels start below 1; `AddCard` clamps them.
        int level = AverageDeckLevel() - kLevelsBelowAverage;
        for (const int weight : ListCell::Ints(difficulty.enemy_level_weight)) {
            if (weight != 0) {
                levels.push_back(level);
                weights.push_back(static_cast<float>(weight));
            }
            // Moves on for a zero weight as well, because a weight's position decides its level.
            ++level;
        }
    }

    int Draw() const { return levels.at(EnemyAI::GetItemByWeight(weights)); }
};

}  // namespace

CardAttributes& EnemyAI::EnemyAttributeData() {
    return Service<EnemyDeck>().cards;
}

const BaseAttributeData* EnemyAI::CardStatsOf(Faction faction, int cardId) {
    const CardAttributes& cards = faction == Faction::Player ? GameData::AttributeData() : EnemyAttributeData();
    // The pointer leads into the stored map. One for the opponent must not be kept past the next
    // `Init`, which clears that map.
    const auto found = cards.find(cardId);
    return found == cards.end() ? nullptr : &found->second;
}

void EnemyAI::Init() {
    // Must come before the deck is built, as both the level odds and the card stats read this row.
    aiDifficultyEntity = &ExcelConfig::Instance().aiDifficulty.At(GameData::AiDifficulty());
    Log::Info("AI日志 初始化敌人AI， 难度 {0}, 难度atk_rate: {1}, 难度hp_rate: {2}", aiDifficultyEntity->id,
              aiDifficultyEntity->atk_rate, aiDifficultyEntity->hp_rate);
    InitEnemyData();
    StartRoutine(CreateUnitPools());
}

void EnemyAI::InitEnemyData() {
    // The service still holds the last match's cards, which would otherwise mix with the new ones.
    EnemyAttributeData().clear();
    selectedCards_.clear();
    if (GameData::HeroCardData().empty()) {
        Log::Warning("GameData.HeroCardData为空，无法选取卡牌");
        return;
    }
    SelectCards();
    Log::Info("从HeroCardData中选取了 {0} 张卡牌: {1}", selectedCards_.size(), fmt::join(selectedCards_, ", "));
    // Also covers an empty player deck, which makes the wanted number 0; the average level below
    // would divide by that size.
    if (selectedCards_.empty()) return;

    const LevelOdds odds(*aiDifficultyEntity);
    for (const int cardId : selectedCards_) AddCard(cardId, odds.Draw());
}

void EnemyAI::SelectCards() {
    std::vector<int> candidates;
    for (const auto& [cardId, card] : GameData::HeroCardData()) candidates.push_back(cardId);
    const std::size_t wanted = GameData::BattleCard().size();
    // With 8 cards in the deck and only 5 in the collection, the opponent gets those 5.
    if (wanted >= candidates.size()) {
        selectedCards_ = candidates;
        return;
    }
    while (selectedCards_.size() < wanted) selectedCards_.push_back(Vantor::TakeRandomItem(candidates));
}

void EnemyAI::AddCard(int cardId, int wantedLevel) const {
    const ExcelConfig& tables = ExcelConfig::Instance();
    const Units_Entity* unit = tables.units.Get(cardId);
    if (!unit) return Log::Error("AI日志 卡牌 {0} 不存在配置文件中", cardId);
    // For an average of 1 the first three levels are -1, 0 and 1, and all of them end up as level
    // 1.
    const int level = Clamp(wantedLevel, 1, tables.Card.Count());
    const Card_Entity* card = tables.Card.Get(level);
    if (!card) return Log::Error("AI日志 卡牌 {0} 等级 {1} 不存在配置文件中", cardId, level);

    // A unit's 100 attack with a card rate of 1.2 and a difficulty rate of 0.5 gives 60.
    const float atk = card->atk_rate * unit->atk * aiDifficultyEntity->atk_rate;
    const float hp = unit->hp * card->hp_rate * aiDifficultyEntity->hp_rate;
    EnemyAttributeData()[cardId] = {.lv = level, .atk = atk, .hp = hp};
    Log::Info("AI日志 卡牌 {0}: 等级 {1}, 攻击力 {2}, 生命值 {3}, 表格配置atk: {4}, 表格配置hp: {5}", cardId, level,
              atk, hp, unit->atk, unit->hp);
}

int EnemyAI::GetItemByWeight(const std::vector<float>& weights) {
    const float roll = Random::Range(0.0F, std::accumulate(weights.begin(), weights.end(), 0.0F));
    float sum = 0;
    for (int i = 0; i < std::ssize(weights); ++i) {
        sum += weights[i];
        // For weights 2, 5, 3 and a roll of 6.9 the sums run 2, 7, so index 1 is drawn. The strict
        // comparison keeps a weight of 0 from being picked.
        if (sum > roll) return i;
    }
    // Reached without weights, or if the roll equals the total.
    return 0;
}

Routine EnemyAI::CreateUnitPools() {
    // The routine pauses between frames, and another `Init` could change the member in the
    // meantime.
    const std::vector<int> cardIds = selectedCards_;
    for (const int cardId : cardIds) {
        const Units_Entity* unit = ExcelConfig::Instance().units.Get(cardId);
        if (!unit) continue;
        // The pools are made one after another: the next is asked for only once this one exists.
        NodeEntity::CreateSoldierPool(unit->unit_model);
        while (!PoolManager::Instance().HasPool(unit->unit_model)) co_await NextFrame();
    }
}
