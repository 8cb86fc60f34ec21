#pragma once

#include "game/data/Enums.h"
#include "vantor/common/SingletonComponent.h"

/// Runs one match, and holds its state.
class GameManager : public Vantor::SingletonComponent<GameManager> {
public:
    /// Notes how things stand as the match begins; analytics reports against these values.
    void InitAnalyticsData();
    int LevelStartTime() const { return levelStartTime_; }  ///< Total play time, in minutes.
    int StartTrophy() const { return startTrophy_; }
    int BuildingLv() const { return buildingLv_; }
    int AIDifficulty() const { return aiDifficulty_; }

    GamePhase CurrentPhase() const { return currentPhase_; }
    int EnemyTrophy() const { return enemyTrophy_; }
    void SetEnemyTrophy(int trophies) { enemyTrophy_ = trophies; }

private:
    GamePhase currentPhase_ = GamePhase::Prepare;
    int levelStartTime_ = 0;
    int startTrophy_ = 0;
    int buildingLv_ = 0;
    int aiDifficulty_ = 0;
    int enemyTrophy_ = 0;
};
