#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "game/data/ConstData.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/data/save/PairsText.h"
#include "game/data/save/PlayerState.h"

namespace {

constexpr int kLowestGlobalDifficulty = -10;

float FactorOf(int percent) {
    return static_cast<float>(percent) / 100 + 1;
}

// The play level only rises and a match reads only its own entry, so the entries of levels already played would only
// pile up, one a match, in memory and in every save of the table.
void ForgetPlayedLevels(OrderedMap<int, int>& table, int playLevel) {
    for (auto entry = table.begin(); entry != table.end();) {
        entry = entry->first < playLevel ? table.erase(entry) : std::next(entry);
    }
}

}  // namespace

int GameData::AiDifficulty() {
    return CurrentPlayer().aiDifficulty.value;
}

void GameData::ChangeAiDifficulty(int delta) {
    CurrentPlayer().aiDifficulty.Set(
        std::clamp(AiDifficulty() + delta, 1, ExcelConfig::Instance().aiDifficulty.Count()));
    Log::Info("AI难度：{}", AiDifficulty());
}

float GameData::GlobalDifficulty() {
    return CurrentPlayer().globalDifficultyFactor;
}

void GameData::InitGlobalDifficulty(int playLevel) {
    PlayerState& player = CurrentPlayer();
    if (!player.globalDifficulty.value.contains(playLevel)) ResetGlobalDifficulty(playLevel);
    player.globalDifficultyFactor = FactorOf(player.globalDifficulty.value[playLevel]);
    Log::Info("全局游戏难度：{}", GlobalDifficulty());
}

void GameData::AddGlobalDifficulty(int playLevel, int delta) {
    if (playLevel < ConstData::DifficultyActiveLevel) return;
    auto& table = CurrentPlayer().globalDifficulty;
    ForgetPlayedLevels(table.value, playLevel);
    int& entry = table.value[playLevel];
    entry = std::clamp(entry + delta, kLowestGlobalDifficulty, 0);
    Log::Info("全局游戏难度：{}", PairsText(table.value));
    table.Save();
}

void GameData::ResetGlobalDifficulty(int playLevel) {
    auto& table = CurrentPlayer().globalDifficulty;
    ForgetPlayedLevels(table.value, playLevel);
    table.value[playLevel] = 0;
    table.Save();
}

float GameData::InGameDifficulty() {
    return FactorOf(CurrentPlayer().inGameDifficulty);
}

// Difficulty does not drift within a match: any change puts the counter back to neutral.
void GameData::AddInGameDifficulty(int /*changes*/) {
    if (PlayLevel() >= ConstData::DifficultyActiveLevel) ResetInGameDifficulty();
}

void GameData::ResetInGameDifficulty() {
    CurrentPlayer().inGameDifficulty = 0;
    Log::Info("局内游戏难度：{}", InGameDifficulty());
}

float GameData::RemoteDifficulty() {
    return CurrentPlayer().remoteDifficulty;
}
void GameData::SetRemoteDifficulty(float factor) {
    CurrentPlayer().remoteDifficulty = factor;
}
