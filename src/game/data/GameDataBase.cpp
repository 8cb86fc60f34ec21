/*
 * Keeps the base's building progress and its list of arrested leaders in the current player's
 * saved state. A building index, a brick count or an arrest passes a SoundSave check before it is
 * stored, and a refused value changes nothing. Advancing the index also grants cards through
 * UnlockCard. Release times are compared only when InitArrestData runs, so a leader whose time is
 * up stays listed until then.
 */
#include "engine/core/NumberText.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/data/save/PlayerState.h"
#include "game/data/save/SoundSave.h"
#include "game/home/MainManager.h"
#include "vantor/tools/TimeTools.h"

namespace {

constexpr int kArrestSeconds = 600;

}  // namespace

int GameData::BuildingIndex() {
    return CurrentPlayer().buildingIndex.value;
}

void GameData::SetBuildingIndex(int index) {
    if (index <= BuildingIndex()) return;
    const bool isBuilding = ExcelConfig::Instance().building.Get(index) != nullptr;
    if (!SoundSave::Allows(isBuilding, "SetBuildingIndex", Formatted("Building.csv has no building {}", index))) return;
    CurrentPlayer().buildingIndex.Set(index);
    for (const Units_Entity& unit : ExcelConfig::Instance().units) {
        // Only an exact match grants: going from 3 straight to 5 skips the cards of 4.
        if (unit.unlock != index) continue;
        UnlockCard(unit.id);
        MainManager::Instance().OnGetNewCard(unit.id);
    }
}

int GameData::BuildingCache() {
    return CurrentPlayer().buildingCache.value;
}
void GameData::SetBuildingCache(int bricks) {
    if (SoundSave::Allows(SoundSave::IsCount(bricks), "SetBuildingCache", Formatted("{} bricks", bricks))) {
        CurrentPlayer().buildingCache.Set(bricks);
    }
}

const std::vector<EnemyArrestData>& GameData::ArrestData() {
    return CurrentPlayer().arrestData.value;
}

void GameData::AddArrestData(std::string name, int iconId) {
    if (!SoundSave::Allows(SoundSave::IsAvatar(iconId), "AddArrestData", Formatted("there is no avatar {}", iconId))) {
        return;
    }
    const int releaseStamp = Vantor::Tools::GetTimeStamp() + kArrestSeconds;
    CurrentPlayer().arrestData.Append(EnemyArrestData{std::move(name), iconId, releaseStamp});
}

void GameData::InitArrestData() {
    const int now = Vantor::Tools::GetTimeStamp();
    auto& arrests = CurrentPlayer().arrestData;
    // The comparison is strict, so a stamp equal to now is kept. The count that comes back avoids
    // a save when nobody was released.
    const auto released =
        std::erase_if(arrests.value, [now](const EnemyArrestData& leader) { return leader.releaseStamp < now; });
    if (released > 0) arrests.Save();
}
