/*
 * Covers the display during a match, the end conditions tied to it, and the pages shown before and
 * between floors. HudTest starts a match before each test, while the MatchTest cases at the end
 * need to control the start themselves. Many tests check just before and just after a moment, so
 * their RunFor times add up and can't be changed one by one.
 */
#include "engine/core/NumberText.h"
#include "engine/motion/Appearance.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/ui/FlyingParticles.h"
#include "engine/ui/Text.h"
#include "game/board/NodeManager.h"
#include "game/data/GameData.h"
#include "game/data/tables/RaidRows.h"
#include "game/data/tables/TableSet.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneNames.h"
#include "game/home/MainManager.h"
#include "game/ui/cards/UI_Building.h"
#include "game/ui/hud/UI_GamePower.h"
#include "game/ui/hud/View_GamePage.h"
#include "game/ui/hud/View_InGameTipsPopup.h"
#include "game/ui/loading/View_Transitions.h"
#include "game/ui/results/View_DrawPopup.h"
#include "game/ui/results/View_MatchPage.h"
#include "support/MatchTest.h"
#include "vantor/pages/UIManager.h"

namespace {

using Vantor::UIManager;

class HudTest : public MatchTest {
protected:
    void SetUp() override { StartMatch(); }
};

TEST_F(HudTest, EachFloorPaysItsCoinsAndTheCounterShowsTheWholePart) {
    const Building_Entity& base = BuildingManager::Instance().playerBuildingEntity.value();
    EXPECT_EQ(Hud().Coin(), base.init_coin);
    // Leaves exactly 12.75 coins. The counter drops the fraction but the price check uses it, and
    // an equal price is affordable.
    Hud().ConsumeCoin(Hud().Coin() - 12.75F);
    EXPECT_EQ(Hud().coinText->GetText(), "12");
    EXPECT_TRUE(Hud().isCoinEnough(12.75F));
    EXPECT_FALSE(Hud().isCoinEnough(13));

    BuildingManager::Instance().EnterNextFloor();
    player.Until(Target::Text("Floor 2/3"));
    EXPECT_EQ(Hud().Coin(), 12.75F + static_cast<float>(base.round_coin));
}

TEST_F(HudTest, TheBrickCounterWaitsForTheBurst) {
    // Zero bricks still send one particle, and 25 send ten, so the number in flight is not the
    // amount earned.
    for (const auto& [bricks, flying] : {std::pair(0, 1), std::pair(25, 10)}) {
        const std::string before = Hud().m_txtBrick->GetText();
        Match().AddLevelBrick(bricks);
        Hud().PlayBrickFx(bricks, {200, 400, 0});
        const auto burst = Hud().m_fxBrick->Parent()->GetInChildren<FlyingParticles>();
        EXPECT_EQ(burst->burstCount, flying);
        RunFor(0.5F);
        EXPECT_EQ(Hud().m_txtBrick->GetText(), before);
        // The reference turns empty once the burst is destroyed; only then may the counter show
        // the new total.
        ASSERT_TRUE(RunUntil([&] { return !burst; }));
        EXPECT_EQ(Hud().m_txtBrick->GetText(), ToText(bricks));
    }
}

TEST_F(HudTest, ATipLastsTwoSecondsFromItsFirstCall) {
    const auto tips = UIManager::GetPage<View_InGameTipsPopup>();
    tips->ShowTip(View_InGameTipsPopup::kNoEmptySlotTip);
    RunFor(1.9F);
    // The second call comes at 1.9 seconds and doesn't extend the tip, which is gone at 2.1.
    tips->ShowTip(View_InGameTipsPopup::kNoEmptySlotTip);
    EXPECT_TRUE(tips->noEmptyTip->IsActiveInHierarchy());
    RunFor(0.2F);
    EXPECT_FALSE(tips->noEmptyTip->IsActive());
}

TEST_F(HudTest, TheDefeatWatchWaitsForUndeployedCardsAndThenTwoSeconds) {
    // An undeployed card holds the defeat back however long it takes; the two seconds start once
    // the count is 0.
    NodeManager::Instance().TotalCardCount = 1;
    Match().StartBattle();
    RunFor(5);
    NodeManager::Instance().TotalCardCount = 0;
    RunFor(1.9F);
    EXPECT_FALSE(Match().IsGameEnd());
    RunFor(0.2F);
    EXPECT_TRUE(Match().IsGameEnd());
}

TEST_F(HudTest, TheCountdownWarnsOfItsLastSecondsAndThenLosesTheMatch) {
    Hud().StartRoutine(Hud().TimeUpdateRoutine(17));
    // At 15.5 seconds left the clock reads 15, rounded down, without a warning. At 14.5 the
    // warning plays. The match is still on at 16.8 seconds and lost by 17.2.
    RunFor(1.5F);
    EXPECT_EQ(Hud().letTimeText_Battle->GetText(), "00:15");
    EXPECT_FALSE(Hud().fx_timeRed->IsPlaying());
    RunFor(1);
    EXPECT_TRUE(Hud().fx_timeRed->IsPlaying());
    RunFor(14.3F);
    EXPECT_FALSE(Match().IsGameEnd());
    RunFor(0.4F);
    EXPECT_TRUE(Match().IsGameEnd());
}

TEST_F(HudTest, ACardIsDrawnFromTheDeckByItsWeight) {
    const std::vector<int>& deck = GameData::BattleCard();
    for (Units_Entity& card : Service<TableSet>().units.Data) {
        // Weights of 1 and 3 make the second card come up in about three quarters of 400 draws, or
        // 300. The spread is roughly 9, so 40 leaves ample room. Cards of weight 0 must not
        // appear.
        card.weight = card.id == deck[1] ? 1 : card.id == deck[3] ? 3 : 0;
    }
    std::map<int, int> draws;
    for (int i = 0; i < 400; ++i) ++draws[Hud().GetBattleCard()];
    // Checked before the map is indexed, because indexing adds a missing key.
    EXPECT_EQ(draws.size(), 2U);
    EXPECT_NEAR(draws[deck[3]], 300, 40);
    EXPECT_EQ(Hud().GetMoveCard(), View_GamePage::kNoCard) << "no card moves";
}

TEST_F(HudTest, AChangeOfPowerFloatsOverItsSideEachTime) {
    UI_GamePower& panel = *Hud().PowerUI;
    for (int time = 0; time < 2; ++time) {
        panel.ShowPowerUIFx(7, Faction::Player);
        panel.ShowPowerUIFx(-3, Faction::Enemy);
        // A change of zero shows no loss and leaves the +7 standing.
        panel.ShowPowerUIFx(0, Faction::Player);
        RunFor(0.2F);
        EXPECT_TRUE(player.Sees(Target::Text("+7")));
        EXPECT_TRUE(player.Sees(Target::Text("-3")));
        EXPECT_FALSE(player.Sees("PlayerLoss"));
        RunFor(1);
        EXPECT_FALSE(player.Sees("PlayerGain"));
    }
}

TEST_F(HudTest, AResultPopupEndsAFastForwardButNotASlowMotion) {
    // Only a scale above normal is reset: 2 becomes 1, while 0.5 stays.
    for (const auto& [before, after] : {std::pair(2.0F, 1.0F), std::pair(0.5F, 0.5F)}) {
        Time::SetScale(before);
        UIManager::ShowPage<View_DrawPopup>();
        EXPECT_EQ(Time::Scale(), after);
    }
}

TEST_F(HudTest, TheFloorChangeFadesThroughBlackAndKeepsThePointerOut) {
    const SceneObject& black = *UIManager::GetPage<View_Transitions>()->translateBlackUI;
    BuildingManager::Instance().EnterNextFloor();
    RunFor(0.9F);
    EXPECT_EQ(Appearance::Opacity(black), 1);
    RunFor(0.8F);
    EXPECT_EQ(Appearance::Opacity(black), 0);

    const float coins = Hud().Coin();
    // The black is already invisible at 1.7 seconds, but presses are still kept out for a moment
    // longer.
    RecruitAll();
    EXPECT_EQ(Hud().Coin(), coins);
    player.Wait(0.5F);
    RecruitAll();
    EXPECT_LT(Hud().Coin(), coins);
}

TEST_F(MatchTest, TheMatchPagesLongWayInStartsTheMatchOnlyAtItsEnd) {
    Assemble(SceneNames::kRaid);
    SkipTutorials();
    MainManager::Instance().InitMainData();
    Step();
    const auto page = UIManager::GetPage<View_MatchPage>();
    // Stops whatever the page started on its own, so that only the long animation runs.
    page->StopAllRoutines();
    page->StartRoutine(page->ShowAnimation());
    RunFor(5);
    EXPECT_EQ(Match().CurrentRound(), 0);
    EXPECT_TRUE(player.Sees("Versus"));
    ASSERT_TRUE(RunUntil([&] { return !page->Object().IsActive(); }));
    EXPECT_EQ(Match().CurrentRound(), 1);
}

TEST_F(MatchTest, ADeckCardWithoutStatsShowsAtTheLowestLevel) {
    StartMatch();
    const int card = GameData::BattleCard().at(0);
    // Removes the stats but not the card, so the page has to fall back to level 1.
    GameData::AttributeData().erase(card);
    const auto page = UIManager::GetPage<View_MatchPage>();
    page->Initialise();
    page->StopAllRoutines();
    const auto view = page->playerCardRoot->GetInChildren<UI_Building>();
    EXPECT_EQ(view->CardId(), card);
    EXPECT_EQ(view->m_txtLevelLong->GetText(), "Lv.1");
}

TEST_F(MatchTest, TheOpponentHasHalfToOneAndAHalfTimesThePlayersTrophies) {
    StartMatch([] { GameData::AddTrophy(100); });
    std::vector<int> trophies;
    // The seed in the options is itself the loop variable, so each match starts with another one.
    // The 100 trophies come from the first start and stay in the save, which puts the opponent
    // between 50 and 150.
    for (options.seed = 1; options.seed <= 8; ++options.seed) {
        StartMatch();
        trophies.push_back(Match().EnemyTrophy());
    }
    const auto [least, most] = std::ranges::minmax(trophies);
    EXPECT_THAT(least, testing::AllOf(testing::Ge(50), testing::Lt(100)));
    EXPECT_THAT(most, testing::AllOf(testing::Gt(100), testing::Le(150)));
}

}  // namespace
