/*
 * Keeps the player's trophies and derives the arena, the gain or loss of a match and the
 * leaderboard data from them and the tables. GetTrophy only computes a signed change, and
 * AddTrophy applies one. The arena is not stored: TrophyLevel finds it from the trophies each time
 * it is needed.
 */
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/NumberText.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/data/save/PlayerState.h"
#include "game/data/save/SoundSave.h"

namespace {

/// A lead of this many trophies makes a win ten times as likely as a loss.
constexpr float kTenfoldLead = 400;

const Arena_Entity& CurrentArena() {
    return ExcelConfig::Instance().arena.At(GameData::TrophyLevel());
}

float WinChance(int playerTrophy, int enemyTrophy) {
    return 1 / (std::pow(10.0F, static_cast<float>(enemyTrophy - playerTrophy) / kTenfoldLead) + 1);
}

}  // namespace

int GameData::Trophy() {
    return CurrentPlayer().trophy.value;
}

int GameData::TrophyLevel() {
    // Stays 1 when the trophies don't reach even the first row.
    int level = 1;
    for (const Arena_Entity& arena : ExcelConfig::Instance().arena) {
        // Relies on rows that rise by score_range: with thresholds 0, 100 and 300, 250 trophies
        // stop at the third row and give the second one's id.
        if (Trophy() < arena.score_range) break;
        level = arena.id;
    }
    return level;
}

void GameData::AddTrophy(int change) {
    // A loss can't drop the player out of the arena: at 310 trophies with a threshold of 300, a
    // change of -30 leaves 300.
    CurrentPlayer().trophy.Set(std::max(CappedSum(Trophy(), change), CurrentArena().score_range));
}

int GameData::GetTrophy(bool isWin, int playerTrophy, int enemyTrophy) {
    const std::vector<int> range = ListCell::Ints(isWin ? CurrentArena().win_score : CurrentArena().fail_score);
    const int least = range.at(0);
    const int greatest = range.at(1);
    const int factor = RoundToInt(Service<TableSet>().CommonValue(CommonKeys::kTrophyFactor));
    const float chance = WinChance(playerTrophy, enemyTrophy);
    // The less expected the result, the larger the change. With a range of 20 to 40 and a factor
    // of 32, a win between equals gives 0.5 * 32 + 20 = 36. A win against an enemy 400 trophies
    // ahead gives about 49, cut to 40.
    const float surprise = isWin ? 1 - chance : chance;
    const int amount =
        std::clamp(RoundToInt(surprise * static_cast<float>(factor) + static_cast<float>(least)), least, greatest);
    return isWin ? amount : -amount;
}

const std::vector<int>& GameData::TrophyRewardClaimed() {
    return CurrentPlayer().trophyRewardClaimed.value;
}
void GameData::AddTrophyRewardClaimed(int id) {
    CurrentPlayer().trophyRewardClaimed.Append(id);
}

const RankData& GameData::GetRankData() {
    return CurrentPlayer().rankData.value;
}

void GameData::UpdateRankData(int trophyLevel, std::vector<RankSaveCell> npcs) {
    // All rows are checked before anything is stored, so one refused row keeps the old leaderboard
    // whole.
    for (const RankSaveCell& npc : npcs) {
        const bool isAvatar = SoundSave::IsAvatar(npc.avatarid);
        if (!SoundSave::Allows(isAvatar, "UpdateRankData", Formatted("there is no avatar {}", npc.avatarid)) ||
            !SoundSave::Allows(ExcelConfig::Instance().randomName.Get(npc.nameId) != nullptr, "UpdateRankData",
                               Formatted("RandomName.csv has no name {}", npc.nameId))) {
            return;
        }
    }
    CurrentPlayer().rankData.Set({trophyLevel, std::move(npcs)});
}
