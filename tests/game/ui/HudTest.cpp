#include "engine/core/NumberText.h"
#include "engine/motion/Appearance.h"
#include "engine/ui/FlyingParticles.h"
#include "engine/ui/Text.h"
#include "game/board/NodeManager.h"
#include "game/data/GameData.h"
#include "game/data/tables/RaidRows.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/hud/View_GamePage.h"
#include "game/ui/hud/View_InGameTipsPopup.h"
#include "game/ui/loading/View_Transitions.h"
#include "support/MatchTest.h"
#include "vantor/pages/UIManager.h"

namespace {

using Vantor::UIManager;

class HudTest : public MatchTest {
protected:
    void SetUp() override { StartMatch(); }
};

TEST_F(HudTest, EachFloorPaysItsCoinsAndTheCounterShowsTheWholePart) {
    const Building_Entity& base = *BuildingManager::Instance().playerBuildingEntity;
    EXPECT_EQ(Hud().Coin(), base.init_coin);
    Hud().ConsumeCoin(Hud().Coin() - 12.75F);
    EXPECT_EQ(Hud().coinText->GetText(), "12");
    EXPECT_TRUE(Hud().isCoinEnough(12.75F));
    EXPECT_FALSE(Hud().isCoinEnough(13));

    BuildingManager::Instance().EnterNextFloor();
    player.Until(Target::Text("Floor 2/3"));
    EXPECT_EQ(Hud().Coin(), 12.75F + static_cast<float>(base.round_coin));
}

TEST_F(HudTest, TheBrickCounterWaitsForTheBurst) {
    for (const auto& [bricks, flying] : {std::pair(0, 1), std::pair(25, 10)}) {
        const std::string before = Hud().m_txtBrick->GetText();
        Match().AddLevelBrick(bricks);
        Hud().PlayBrickFx(bricks, {200, 400, 0});
        const auto burst = Hud().Object().GetInChildren<FlyingParticles>();
        EXPECT_EQ(burst->burstCount, flying);
        RunFor(0.5F);
        EXPECT_EQ(Hud().m_txtBrick->GetText(), before);
        ASSERT_TRUE(RunUntil([&] { return !burst; }));
        EXPECT_EQ(Hud().m_txtBrick->GetText(), ToText(bricks));
    }
}

TEST_F(HudTest, ATipLastsTwoSecondsFromItsFirstCall) {
    const auto tips = UIManager::GetPage<View_InGameTipsPopup>();
    tips->ShowTip(View_InGameTipsPopup::kNoEmptySlotTip);
    RunFor(1.9F);
    tips->ShowTip(View_InGameTipsPopup::kNoEmptySlotTip);
    EXPECT_TRUE(tips->noEmptyTip->IsActiveInHierarchy());
    RunFor(0.2F);
    EXPECT_FALSE(tips->noEmptyTip->IsActive());
}

TEST_F(HudTest, TheDefeatWatchWaitsForUndeployedCardsAndThenTwoSeconds) {
    NodeManager::Instance().TotalCardCount = 1;
    Match().StartBattle();
    RunFor(5);
    NodeManager::Instance().TotalCardCount = 0;
    RunFor(1.9F);
    EXPECT_FALSE(Match().IsGameEnd());
    RunFor(0.2F);
    EXPECT_TRUE(Match().IsGameEnd());
}

TEST_F(HudTest, TheFloorChangeFadesThroughBlackAndKeepsThePointerOut) {
    const SceneObject& black = *UIManager::GetPage<View_Transitions>()->translateBlackUI;
    BuildingManager::Instance().EnterNextFloor();
    RunFor(0.9F);
    EXPECT_EQ(Appearance::Opacity(black), 1);
    RunFor(0.8F);
    EXPECT_EQ(Appearance::Opacity(black), 0);

    const float coins = Hud().Coin();
    RecruitAll();
    EXPECT_EQ(Hud().Coin(), coins);
    player.Wait(0.5F);
    RecruitAll();
    EXPECT_LT(Hud().Coin(), coins);
}

TEST_F(MatchTest, TheOpponentHasHalfToOneAndAHalfTimesThePlayersTrophies) {
    StartMatch([] { GameData::AddTrophy(100); });
    std::vector<int> trophies;
    for (options.seed = 1; options.seed <= 8; ++options.seed) {
        StartMatch();
        trophies.push_back(Match().EnemyTrophy());
    }
    const auto [least, most] = std::ranges::minmax(trophies);
    EXPECT_THAT(least, testing::AllOf(testing::Ge(50), testing::Lt(100)));
    EXPECT_THAT(most, testing::AllOf(testing::Gt(100), testing::Le(150)));
}

}  // namespace
