/*
 * Reads and changes the player's level, wave, reward and enhancement progress, all held in the one
 * PlayerState that CurrentPlayer() returns. Getters read the value in memory, and changes go
 * through the field's own Set, SetAt or Append. Where an id or a count could be unsound,
 * SoundSave::Allows is asked first, and a refusal leaves the field as it was.
 */
#include "engine/core/NumberText.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/data/save/PlayerState.h"
#include "game/data/save/SoundSave.h"

int GameData::PlayLevel() {
    return CurrentPlayer().playLevel.value;
}
void GameData::PlayLevelIncrease() {
    CurrentPlayer().playLevel.Set(CappedSum(PlayLevel(), 1));
}
// Holds at a play level of exactly 1: from 2 on it is false, even if the Level1 guide was never
// finished.
bool GameData::IsFirstMatchTutorial() {
    return PlayLevel() == 1 && !IsGuideFinished(GuideType::Level1);
}

int GameData::LevelRewardCache() {
    return CurrentPlayer().levelRewardCache.value;
}
void GameData::SetLevelRewardCache(int buildingId) {
    // kNoLevelReward passes without a lookup in the table, which is what lets
    // ResetLevelRewardCache go through the same setter.
    const bool isSound = buildingId == kNoLevelReward || ExcelConfig::Instance().building.Get(buildingId) != nullptr;
    if (SoundSave::Allows(isSound, "SetLevelRewardCache", Formatted("Building.csv has no building {}", buildingId))) {
        CurrentPlayer().levelRewardCache.Set(buildingId);
    }
}
void GameData::ResetLevelRewardCache() {
    SetLevelRewardCache(kNoLevelReward);
}

int GameData::Level() {
    return CurrentPlayer().levelAndWave.value[0];
}
int GameData::Wave() {
    return CurrentPlayer().levelAndWave.value[1];
}

void GameData::LevelWin(int amount, int maxLevel) {
    // A new level starts at wave 0. At maxLevel neither number changes.
    if (Level() < maxLevel) CurrentPlayer().levelAndWave.Set({Level() + amount, 0});
}

void GameData::TrySaveLevel(int level, int wave) {
    auto& reached = CurrentPlayer().levelAndWave;
    // Arrays compare level first, then wave: {3, 9} gives way to {4, 0}, but {4, 2} is not
    // replaced by {4, 1}.
    if (reached.value < std::array{level, wave}) reached.Set({level, wave});
}

int GameData::LevelRewardClaimed() {
    return CurrentPlayer().levelRewardClaimed.value;
}

void GameData::SetLevelRewardClaimed(int id) {
    // Only the highest claimed id is kept, so a repeated or lower one changes nothing.
    if (id <= LevelRewardClaimed()) return;
    if (SoundSave::Allows(SoundSave::IsCount(id), "SetLevelRewardClaimed",
                          Formatted("reward {} is past the most that a save counts, {}", id, kMaxSavedCount))) {
        CurrentPlayer().levelRewardClaimed.Set(id);
    }
}

int GameData::LastPlayedLayoutId() {
    return CurrentPlayer().lastPlayedLayoutId.value;
}
void GameData::SetLastPlayedLayoutId(int id) {
    CurrentPlayer().lastPlayedLayoutId.Set(id);
}

const EnhanceSteps& GameData::EnhanceData() {
    return CurrentPlayer().enhanceData.value;
}
void GameData::SetEnhanceData(const EnhanceSteps& steps) {
    CurrentPlayer().enhanceData.Set(steps);
}
void GameData::SetEnhanceData(int index, int step) {
    CurrentPlayer().enhanceData.SetAt(index, step);
}
// Asks the store for the key, because the value in memory can't tell a saved one from a default.
bool GameData::IsEnhanceDataExist() {
    return Service<SaveStore>().KeyExists(ConstStrings::EnhanceData);
}

const EnhanceProfits& GameData::EnhanceProfit() {
    return CurrentPlayer().enhanceProfit.value;
}
void GameData::SetEnhanceProfit(const EnhanceProfits& profits) {
    CurrentPlayer().enhanceProfit.Set(profits);
}
void GameData::SetEnhanceProfit(int index, float profit) {
    CurrentPlayer().enhanceProfit.SetAt(index, profit);
}

bool GameData::IsEnhanceRewardClaimed(int level) {
    return std::ranges::count(CurrentPlayer().enhanceRewardClaimed.value, level) > 0;
}

void GameData::ClaimEnhanceReward(int level) {
    if (!IsEnhanceRewardClaimed(level)) CurrentPlayer().enhanceRewardClaimed.Append(level);
}
