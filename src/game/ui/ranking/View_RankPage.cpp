/*
 * Fills the leaderboard each time the page is shown: the arena's badge and name on top, one row
 * per ranked player, and the player's own row once more. Both kinds of row go through the same
 * fill step in InitRank, so they agree on data and colour.
 */
#include "game/ui/ranking/View_RankPage.h"

#include "engine/ui/Text.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/home/MainManager.h"
#include "game/ui/CellCopies.h"
#include "game/ui/SpriteLoading.h"
#include "game/ui/ranking/UI_RankingCell.h"
#include "game/ui/trophy/ArenaArt.h"
#include "vantor/pages/UIManager.h"

Color View_RankPage::GetColor(int rank, bool isSelf) {
    // Being the player's own row outweighs a medal: at rank 1 it is green, not gold.
    if (isSelf) return k_ColorGreen;
    switch (rank) {
        case 1: return k_ColorGold;
        case 2: return k_ColorSilver;
        case 3: return k_ColorBronze;
        default: return k_ColorBlue;
    }
}

void View_RankPage::PlayShowAnimation() {
    Vantor::UIManager::OnPageOpened(*this);
    InitTop();
    InitRank();
}

void View_RankPage::PlayHideAnimation() {
    Vantor::UIManager::OnPageClosed(*this);
}

void View_RankPage::InitTop() {
    const Arena_Entity* arena = ExcelConfig::Instance().arena.Get(GameData::TrophyLevel());
    // Without an entry for the trophy level, the badge and name stay as they were.
    if (!arena) return;
    ReplaceSprite(m_imgTrophy, ArenaArt::BadgeAddress(*arena));
    m_txtTrophy->SetText(arena->stage_name);
}

void View_RankPage::InitRank() {
    const std::vector<PlayerInfo>& players = MainManager::Instance().GetRankData();
    // SelfRank counts from 0 while rows and colours count from 1, so 6 becomes rank 7, which fill
    // reads from players.at(6).
    const int ownRank = static_cast<int>(MainManager::Instance().SelfRank()) + 1;
    const auto fill = [&](UI_RankingCell& row, int rank) {
        row.Init(rank, players.at(rank - 1));
        row.SetColor(GetColor(rank, rank == ownRank));
    };

    FillWithCopies(*m_content, *m_goRankCell, k_RankMax);
    for (int i = 0; i < m_content->ChildCount(); ++i) {
        SceneObject& child = m_content->Child(i);
        const auto row = child.Get<UI_RankingCell>();
        // Hides rows beyond the list, and children that are no row at all. With 30 players, the
        // children from index 30 on are hidden.
        child.SetActive(row && i < std::ssize(players));
        if (child.IsActive()) fill(*row, i + 1);
    }
    // The rank data must contain the player, since at() throws on an index outside it. A player
    // ranked below the last row of the list still appears here.
    fill(*m_myRank, ownRank);
}
