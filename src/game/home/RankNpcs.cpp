/*
 * Makes and saves the computer players for the player's current arena. Generate stores the arena
 * level along with them, and AreStale compares it with the current one to tell when a new set is
 * due.
 */
#include "game/home/RankNpcs.h"

#include <numeric>

#include "engine/core/Random.h"
#include "game/data/BaseData.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "vantor/tools/CoreExtensions.h"

namespace {

constexpr int kNpcCount = 49;
constexpr int kTopArenaSpan = 1200;  ///< Trophies.

// Drawing unique ids keeps two computer players from sharing a name row.
std::vector<int> DrawNameIds() {
    std::vector<int> ids(static_cast<std::size_t>(ExcelConfig::Instance().randomName.Count() - 1));
    std::iota(ids.begin(), ids.end(), 1);
    ids = Vantor::GetUniqueElements(ids, kNpcCount);
    Vantor::Shuffle(ids);
    return ids;
}

}  // namespace

bool RankNpcs::AreStale() {
    const RankData& saved = GameData::GetRankData();
    return saved.CurrentTrophyLevel != GameData::TrophyLevel() || saved.RankNpcs.empty();
}

void RankNpcs::Generate(int topArenaEnd) {
    const Tables::Arena& arenas = ExcelConfig::Instance().arena;
    const int level = GameData::TrophyLevel();
    const Arena_Entity* next = arenas.Get(level + 1);
    const int low = arenas.At(level).score_range;
    const int end = next ? next->score_range : topArenaEnd;
    // Without a next arena and with low at 3000, a topArenaEnd of 3400 gives 3400, while the
    // default 0 gives 4200. The range is therefore never empty.
    const int high = end > low ? end : low + kTopArenaSpan;

    std::vector<RankSaveCell> npcs;
    for (const int nameId : DrawNameIds()) {
        // The 1 is added because the upper bound is excluded.
        npcs.push_back({nameId, Random::Range(low, high), Random::Range(1, BaseData::AvatarMaxId + 1)});
    }
    GameData::UpdateRankData(level, std::move(npcs));
}
