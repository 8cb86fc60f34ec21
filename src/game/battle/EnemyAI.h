#pragma once

#include <vector>

#include "game/data/Enums.h"
#include "game/data/save/SaveRecords.h"
#include "vantor/common/SingletonComponent.h"

struct AIDifficulty_Entity;

/// Deals the opponent a deck for this match: some of the player's own cards, at about the player's levels.
class EnemyAI : public Vantor::SingletonComponent<EnemyAI> {
public:
    const AIDifficulty_Entity* aiDifficultyEntity = nullptr;  ///< This match's row; null before `Init`.

    /// The opponent's cards by id, in the order they were picked. It outlasts the scene, until the next `Init`.
    static CardAttributes& EnemyAttributeData();
    /// The card stats that a side fights with: the player's saved ones, or else the opponent's. Null for another card.
    static const BaseAttributeData* CardStatsOf(Faction faction, int cardId);

    /// Once, as the match is set up.
    void Init();

    /// An index, drawn in proportion to the weights.
    static int GetItemByWeight(const std::vector<float>& weights);

private:
    void SelectCards();
    void InitEnemyData();
    void AddCard(int cardId, int wantedLevel) const;
    Routine CreateUnitPools();

    std::vector<int> selectedCards_;
};
