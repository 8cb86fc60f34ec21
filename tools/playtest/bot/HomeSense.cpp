/*
 * Picks one gesture by the page that shows at home. PlayHome tries the pages in a fixed order,
 * with popups and rewards ahead of the main page, and the first that applies decides the move. The
 * answer is whether a gesture was made, so a caller that gets false has seen no time pass.
 */
#include "playtest/bot/HomeSense.h"

#include "engine/ui/Button.h"
#include "game/data/GameData.h"
#include "game/home/Main_Building.h"
#include "game/home/Main_PlayerBase.h"
#include "game/ui/collection/UI_CardCatalogPopup.h"
#include "game/ui/overhead/UINodeMainBuilding.h"
#include "game/ui/rewards/ButtonPressHandler.h"
#include "game/ui/rewards/View_BuildingPage.h"
#include "game/ui/rewards/View_HeroUnlockPopup.h"
#include "game/ui/rewards/View_RewardPage.h"
#include "game/ui/shell/View_MainPage.h"
#include "game/ui/shell/View_MenuPage.h"
#include "game/ui/trophy/UI_TrophyRewardCell.h"
#include "game/ui/trophy/View_TrophyPopup.h"
#include "playtest/bot/CollectionSense.h"
#include "playtest/bot/ShownPage.h"

namespace {

constexpr float kBuildHoldSeconds = 1;

bool WalkRoad(Hand& hand, const View_TrophyPopup& road) {
    for (const auto cell : road.Object().GetAllInChildren<UI_TrophyRewardCell>()) {
        // Only the first cell with a showing button is handled in a call. If it can't be tapped
        // yet, the move is a scroll toward it, and a later call tries again.
        if (IsShown(cell->btn_get)) return hand.TapOrScrollTo(cell->btn_get);
    }
    return hand.Tap(road.closeBtn);
}

bool OpenTab(Hand& hand, View_MenuPage::Tab tab) {
    const auto menu = ShownPage<View_MenuPage>();
    return menu && hand.Tap(menu->Btns()[tab]->Child(0));
}

Ref<Main_Building> BuildingToPayFor() {
    const auto sites = Main_PlayerBase::Instance().Object().GetAllInChildren<Main_Building>();
    const auto priced = std::ranges::find_if(sites, [](auto site) { return site->IsNextTarget(); });
    // Null without bricks even when a building is next in line, so the main page goes on to its
    // other choices.
    return GameData::Brick() > 0 && priced != sites.end() ? *priced : nullptr;
}

bool PlayMainPage(Hand& hand, const View_MainPage& page) {
    if (const auto building = BuildingToPayFor()) return hand.Tap(building->UINode()) || hand.Tap(building);
    // The second button is tried only when the first can't be reached.
    if (IsShown(page.rewardTextObj)) return hand.Tap(page.m_btn1Trophy) || hand.Tap(page.m_btn2Trophy);
    if (HasCollectionWork()) return OpenTab(hand, View_MenuPage::kCollection);
    return hand.Tap(page.BtnStart());
}

}  // namespace

bool PlayHome(Hand& hand) {
    const auto unlock = ShownPage<View_HeroUnlockPopup>();
    // Unlike the pages below, a popup whose close button can't be reached does not end the search.
    if (unlock && hand.Tap(unlock->m_btnCloseBg)) return true;
    if (const auto reward = ShownPage<View_RewardPage>()) return hand.Tap(reward->m_btnClose);
    if (const auto site = ShownPage<View_BuildingPage>()) return hand.Hold(site->m_btnPress, kBuildHoldSeconds);
    if (const auto road = ShownPage<View_TrophyPopup>()) return WalkRoad(hand, *road);
    if (TendCollection(hand)) return true;
    // When TendCollection made no move and the catalog still shows, the main page and the tabs are
    // left alone.
    if (ShownPage<UI_CardCatalogPopup>()) return false;
    if (const auto page = ShownPage<View_MainPage>()) return PlayMainPage(hand, *page);
    return OpenTab(hand, View_MenuPage::kHome);
}
