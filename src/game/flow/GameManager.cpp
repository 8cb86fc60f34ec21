#include "game/flow/GameManager.h"

#include "game/data/GameData.h"

void GameManager::InitAnalyticsData() {
    levelStartTime_ = GameData::PlayTime();
    startTrophy_ = GameData::Trophy();
    buildingLv_ = GameData::BuildingIndex();
    aiDifficulty_ = GameData::AiDifficulty();
}
