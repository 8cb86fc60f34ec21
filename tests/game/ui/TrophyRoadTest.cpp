/*
 * Opens the trophy road at chosen scores and checks claiming, scrolling, the marker and the bars.
 * Scores are set through GameData and the road is opened again for each, since the tests read the
 * page as it stands after opening. Expected values come from the reward and arena tables, not from
 * fixed numbers, so most tests follow a change of the tables.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/data/GameData.h"
#include "game/data/tables/TableSet.h"
#include "game/ui/rewards/View_RewardPage.h"
#include "game/ui/shell/View_MainPage.h"
#include "game/ui/trophy/UI_TrophyRewardItem.h"
#include "game/ui/trophy/View_TrophyPopup.h"
#include "support/HomeTest.h"
#include "vantor/pages/UIManager.h"

using Vantor::UIManager;

namespace {

class TrophyRoadTest : public HomeTest {
protected:
    void OpenRoad() {
        player.Tap(UIManager::GetPage<View_MainPage>()->m_btn1Trophy->Path());
        player.Wait(0.6F);
    }

    // An open road is closed first. The score is then moved by the difference, which may be
    // negative: from 300 to 120 it adds -180.
    void ReopenWith(int trophies) {
        if (player.Sees("Road")) player.Tap(Target::Text("OK"));
        GameData::AddTrophy(trophies - GameData::Trophy());
        OpenRoad();
    }

    void ClaimAndCollect() {
        const auto rewards = UIManager::GetPage<View_RewardPage>();
        player.Tap("Claim");
        // A failure here ends just this helper; the test that called it goes on.
        ASSERT_TRUE(rewards->Object().IsActive());
        // The reward page ignores taps until its last prize is out, so the tap is repeated. Twenty
        // rounds of about a second each keep a page that never closes from hanging the test.
        for (int taps = 0; taps < 20 && rewards->Object().IsActive(); ++taps) {
            player.Wait(0.5F);
            player.Tap(rewards->m_btnClose->Object().Path());
            player.Wait(0.5F);
        }
    }

    static View_TrophyPopup& Road() { return *UIManager::GetPage<View_TrophyPopup>(); }
    static UI_TrophyRewardItem& Section(int arena) {
        return *Road().contnet->Find(fmt::format("TrophyRewardItem_{}", arena))->Get<UI_TrophyRewardItem>();
    }
    static const TrophyReward_Entity& Row(int id) { return Service<TableSet>().trophyReward.At(id); }

    /// Where the score stands beside the bar.
    static float HeightOfLabel(int index) {
        // Looks in the section of the player's current arena, as the marker's height does, so both
        // fit only a road that was opened at the current score.
        return Section(GameData::TrophyLevel()).lineRoot->Child(index).Position().y;
    }
    static float HeightOfMarker() { return Section(GameData::TrophyLevel()).obj_trophyDot->Position().y; }

    static int SpareCopies() {
        int copies = 0;
        for (const auto& [id, card] : GameData::HeroCardData()) copies += card.cardNum;
        return copies;
    }
};

TEST_F(TrophyRoadTest, ReachedRewardsAreClaimedOnceAndSurviveARestart) {
    // This is exactly the score of row 3, so rows 2 and 3 are within reach and two claims are due.
    StartHome([] { GameData::AddTrophy(Row(3).score); });
    ASSERT_EQ(Row(2).reward_type, RewardType::Gold);
    ASSERT_EQ(Row(3).reward_type, RewardType::Reward_card_3);
    OpenRoad();
    ClaimAndCollect();
    ClaimAndCollect();
    EXPECT_FALSE(player.Sees("Claim"));

    StartHome();
    OpenRoad();
    EXPECT_FALSE(player.Sees("Claim"));
    EXPECT_EQ(GameData::Gold(), std::stoi(Row(2).reward_value));
    // This reward gives three lots of the row's value, so a value of 5 would make 15 copies in
    // all.
    EXPECT_EQ(SpareCopies(), 3 * std::stoi(Row(3).reward_value));
    EXPECT_TRUE(player.Sees(Target::Text(std::to_string(SpareCopies()))));
}

TEST_F(TrophyRoadTest, TheRoadOpensWithTheMarkerInViewAndOnTheScoreReached) {
    StartHome();
    const auto& rows = Service<TableSet>().trophyReward;
    int index = 0;
    for (int id = 1; id < rows.Count(); ++id) {
        // Labels are counted within a section, and a Units row begins a new one: Units, Gold, Gold
        // gives 0, 1, 2.
        index = Row(id).reward_type == RewardType::Units ? 0 : index + 1;
        ReopenWith(Row(id).score);
        EXPECT_TRUE(Road().scrollRect->GetRect().ContainsScreenPoint(*Target("Marker").Locate())) << "row " << id;
        EXPECT_NEAR(HeightOfMarker(), HeightOfLabel(index), 0.5F) << "row " << id;
    }

    // The index still belongs to the last row visited, and the marker has to stop there however
    // high the score.
    ReopenWith(GameData::Trophy() + 5000);
    EXPECT_NEAR(HeightOfMarker(), HeightOfLabel(index), 0.5F) << "past the end of the road";
}

TEST_F(TrophyRoadTest, ScrollingToAnArenaBringsItsSectionIntoView) {
    StartHome();
    OpenRoad();
    for (int arena = Service<TableSet>().arena.Count(); arena >= 1; --arena) {
        Road().StartRoutine(Road().ScrollToItem(static_cast<float>(arena)));
        Step(3);
        const Rect window = Road().scrollRect->GetRect().ScreenRect();
        const Rect section = Section(arena).itemRectTrans->ScreenRect();
        // Both checks together ask for an overlap, not for a section that fits: with a window from
        // 100 to 900, a section from 850 to 1500 passes and one from 950 does not.
        EXPECT_LT(section.min.y, window.max.y) << arena;
        EXPECT_GT(section.max.y, window.min.y) << arena;
    }
}

TEST_F(TrophyRoadTest, TheBarFollowsTheMarkerIntoTheNextArena) {
    StartHome();
    // The first reward row of arena 2; the row before it still belongs to arena 1.
    const int entry = View_TrophyPopup::FirstRowFrom(Service<TableSet>().arena.At(2).score_range);
    ReopenWith(Row(entry - 1).score + 1);
    EXPECT_EQ(Section(2).slider_trophy->Value(), 0);

    ReopenWith(Row(entry).score - 1);
    const Rect bar = Section(2).slider_trophy->GetRect().ScreenRect();
    // Turns the bar's value into a screen height to compare with the marker: 0.25 on a bar from
    // 200 to 600 is 300. The marker is already in arena 2's bar although its first row is one
    // trophy away.
    EXPECT_NEAR(Lerp(bar.min.y, bar.max.y, Section(2).slider_trophy->Value()), HeightOfMarker(), 2);
    EXPECT_EQ(Section(1).slider_trophy->Value(), 1);
    EXPECT_EQ(Section(3).slider_trophy->Value(), 0);
}

}  // namespace
