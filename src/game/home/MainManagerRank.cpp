/*
 * Builds the leaderboard from the saved computer players and puts the player in by trophies.
 * InitRank replaces a stale set before ReorderRank rebuilds the list and the player's index.
 * ChangePlayerInfo edits that entry in place, so the list must have been built before.
 */
#include <algorithm>

#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/home/MainManager.h"
#include "game/home/RankNpcs.h"
#include "game/ui/ranking/View_RankPage.h"
#include "game/ui/shell/View_TopPage.h"
#include "vantor/pages/UIManager.h"

void MainManager::InitRank() {
    if (RankNpcs::AreStale()) GenerateRankNpc();
    ReorderRank();
}

void MainManager::GenerateRankNpc() {
    RankNpcs::Generate();
}

void MainManager::ReorderRank() {
    rankData_.clear();
    for (const RankSaveCell& npc : GameData::GetRankData().RankNpcs) {
        rankData_.push_back({ExcelConfig::Instance().randomName.At(npc.nameId).name, npc.score, npc.avatarid});
    }
    std::ranges::stable_sort(rankData_, std::greater{}, &PlayerInfo::score);

    // The player comes after those with the same score.
    const auto place = std::ranges::upper_bound(rankData_, GameData::Trophy(), std::greater{}, &PlayerInfo::score);
    // Taken before the insertion, which invalidates the iterator. With scores of 90, 70, 70 and
    // 50, a player with 70 gets index 3.
    selfRank_ = static_cast<std::size_t>(place - rankData_.begin());
    rankData_.insert(place, PlayerInfo::Saved());
}

void MainManager::ChangePlayerInfo() {
    // Name and avatar do not affect the order, so nothing is sorted again. A change in trophies
    // needs ReorderRank.
    PlayerInfo& self = rankData_.at(selfRank_);
    self.name = GameData::PlayerName();
    self.avatarId = GameData::PlayerAvatarId();

    if (const auto topBar = Vantor::UIManager::GetPage<View_TopPage>()) topBar->RefreshPlayerInfo();
    const auto leaderboard = Vantor::UIManager::GetPage<View_RankPage>();
    if (leaderboard && leaderboard->IsPageDisplayed()) leaderboard->ForceRefresh();
}
