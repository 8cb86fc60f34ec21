#include "game/services/AnalyticsWrap.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "game/data/GameData.h"
#include "game/flow/GameManager.h"

namespace {

/// Later matches are reported under this number, which bounds the count of distinct event names.
constexpr int kLastReportedMatch = 50;

std::string MatchPrefix(int buildingLv, std::string_view progress, int difficulty) {
    return Formatted("game_{0}:BuildingLv_{1}:{2}:difficulty_{3}:", std::min(GameData::PlayLevel(), kLastReportedMatch),
                     buildingLv, progress, difficulty);
}

}  // namespace

void AnalyticsWrap::DesignEvent(int buildingLv, std::string_view progress, int difficulty) {
    const GameManager& match = GameManager::Instance();
    const std::string prefix = MatchPrefix(buildingLv, progress, difficulty);
    DesignEvent(prefix + "total_playtime", GameData::PlayTime());
    DesignEvent(prefix + "battle_duration", GameData::PlayTime() - match.LevelStartTime());
    if (progress.find("floor") != std::string_view::npos) return;

    DesignEvent(prefix + "new_trophy", GameData::Trophy());
    DesignEvent(prefix + "start_trophy", match.StartTrophy());
    DesignEvent(prefix + "opponent_trophy", match.EnemyTrophy());
}

void AnalyticsWrap::DesignEvent_Card(int buildingLv, std::string_view progress, int difficulty) {
    const std::string prefix = MatchPrefix(buildingLv, progress, difficulty);
    const CardAttributes& attributes = GameData::AttributeData();
    for (const int id : GameData::BattleCard()) {
        if (attributes.contains(id)) DesignEvent(Formatted("{}cardId_{}", prefix, id), attributes.at(id).lv);
    }
}

void AnalyticsWrap::DesignEvent(std::string_view eventName, int value) {
    Service<AnalyticsSdk>().DesignEvent(eventName, value);
    Log::Info("GAWrap DesignEvent: {0} {1}", eventName, value);
}
