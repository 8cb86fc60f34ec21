#include "game/services/AnalyticsWrap.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "game/data/GameData.h"
#include "game/flow/GameManager.h"

namespace {

/// Later matches are reported under this number, which bounds the count of distinct event names.
constexpr int kLastReportedMatch = 50;

// The names of a match's events: the match, the base's level, how far it got, and the AI's difficulty.
constexpr const char* kTotalPlaytime = "game_{0}:BuildingLv_{1}:{2}:difficulty_{3}:total_playtime";
constexpr const char* kBattleDuration = "game_{0}:BuildingLv_{1}:{2}:difficulty_{3}:battle_duration";
constexpr const char* kNewTrophy = "game_{0}:BuildingLv_{1}:{2}:difficulty_{3}:new_trophy";
constexpr const char* kStartTrophy = "game_{0}:BuildingLv_{1}:{2}:difficulty_{3}:start_trophy";
constexpr const char* kOpponentTrophy = "game_{0}:BuildingLv_{1}:{2}:difficulty_{3}:opponent_trophy";
/// And the card, whose level is the value.
constexpr const char* kCardLevel = "game_{0}:BuildingLv_{1}:{2}:difficulty_{3}:cardId_{4}";

/// The first four fields of a match's event names.
struct MatchFields {
    int buildingLv;
    std::string_view progress;
    int difficulty;

    std::string Name(const char* format, int cardId = 0) const {
        return Filled(format, std::min(GameData::PlayLevel(), kLastReportedMatch), buildingLv, progress, difficulty,
                      cardId);
    }
};

}  // namespace

void AnalyticsWrap::DesignEvent(int buildingLv, std::string_view progress, int difficulty) {
    const GameManager& match = GameManager::Instance();
    const MatchFields fields{buildingLv, progress, difficulty};
    DesignEvent(fields.Name(kTotalPlaytime), GameData::PlayTime());
    DesignEvent(fields.Name(kBattleDuration), GameData::PlayTime() - match.LevelStartTime());
    if (progress.find("floor") != std::string_view::npos) return;

    DesignEvent(fields.Name(kNewTrophy), GameData::Trophy());
    DesignEvent(fields.Name(kStartTrophy), match.StartTrophy());
    DesignEvent(fields.Name(kOpponentTrophy), match.EnemyTrophy());
}

void AnalyticsWrap::DesignEvent_Card(int buildingLv, std::string_view progress, int difficulty) {
    const MatchFields fields{buildingLv, progress, difficulty};
    const CardAttributes& attributes = GameData::AttributeData();
    for (const int id : GameData::BattleCard()) {
        if (attributes.contains(id)) DesignEvent(fields.Name(kCardLevel, id), attributes.at(id).lv);
    }
}

void AnalyticsWrap::DesignEvent(std::string_view eventName, int value) {
    Service<AnalyticsSdk>().DesignEvent(eventName, value);
    Log::Info("GAWrap DesignEvent: {0} {1}", eventName, value);
}
