/*
 * Builds the trophy road with one section for each arena, and works out which reward rows belong
 * to which. An arena's rows run from the first row that reaches its score up to the first row of
 * the next arena. Each showing refills the sections from the player's current trophies, and
 * closing refreshes the home page and the cards.
 */
#include "game/ui/trophy/View_TrophyPopup.h"

#include "engine/ui/ScrollView.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/home/MainManager.h"
#include "game/ui/CellCopies.h"
#include "game/ui/shell/View_MainPage.h"
#include "game/ui/trophy/UI_TrophyRewardItem.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/ButtonTools.h"

using Vantor::UIManager;

namespace {

/// The arena's entry row and its rewards. The table's last row only marks the end of the road.
std::vector<int> RowsOfArena(int arenaId) {
    const ExcelConfig& tables = ExcelConfig::Instance();
    const Arena_Entity* next = tables.arena.Get(arenaId + 1);
    // The end is exclusive. With ids 1 to 10 and a last arena that starts at 7, the arena gets 7,
    // 8 and 9. This relies on consecutive ids.
    const int end = next ? View_TrophyPopup::FirstRowFrom(next->score_range) : tables.trophyReward.Count();
    std::vector<int> ids{View_TrophyPopup::FirstRowFrom(tables.arena.At(arenaId).score_range)};
    while (ids.back() + 1 < end) ids.push_back(ids.back() + 1);
    return ids;
}

}  // namespace

// Takes the first match in table order, so the rows must be sorted by rising score. It throws when
// no row reaches the score.
int View_TrophyPopup::FirstRowFrom(int score) {
    for (const TrophyReward_Entity& row : ExcelConfig::Instance().trophyReward) {
        if (row.score >= score) return row.id;
    }
    throw std::out_of_range("TrophyReward.csv has no row from score " + std::to_string(score));
}

void View_TrophyPopup::PlayShowAnimation() {
    Init();
    UIManager::OnPageOpened(*this);
    Vantor::Tools::AddButtonEvent(closeBtn, {this, [] { UIManager::HidePage<View_TrophyPopup>(); }});
}

void View_TrophyPopup::PlayHideAnimation() {
    UIManager::OnPageClosed(*this);
    Vantor::Tools::RemoveAllButtonEvent(closeBtn);
    // Rewards may have been claimed here, so the home page is brought up to date if it exists.
    if (const auto home = UIManager::GetPage<View_MainPage>()) {
        home->RefreshMapInfo();
        home->RefreshTrophyInfo();
    }
    MainManager::Instance().RefreshAllCardsCanLevelUp();
}

void View_TrophyPopup::Init() {
    arenaCount = ExcelConfig::Instance().arena.Count();
    totalHeight = static_cast<float>(arenaCount * itemHeight);
    FillWithCopies(*contnet, *itemTemplate, arenaCount);
    trophyItems = contnet->GetAllInChildren<UI_TrophyRewardItem>(Search::IncludeInactive);
    for (int arena = 1; arena <= arenaCount; ++arena) {
        // The highest arena comes first in the column: of five arenas, arena 5 gets item 0 and
        // arena 1 item 4.
        trophyItems[arenaCount - arena]->Init(GameData::TrophyLevel(), arena, RowsOfArena(arena));
    }
}

Routine View_TrophyPopup::ScrollToItem(float trophyLevel) {
    co_await NextFrame();
    contentHeight = contnet->Get<UiRect>()->Height();
    // Needs Init to have run, for the count and the total. With five arenas of 2340, arena 3 has
    // 11700 * 2 / 5 = 4680 below it.
    const float below = totalHeight * (trophyLevel - 1) / static_cast<float>(arenaCount);
    scrollRect->SetScrollPosition(below / contentHeight - scrollRect->GetRect().Height() / 2 / totalHeight);
}
