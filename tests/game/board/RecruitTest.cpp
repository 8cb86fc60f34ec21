/*
 * Recruits cards with a price table of three rows and checks the coins, the price label and the
 * board afterwards. Boards are strings of twelve slots in three groups of four, with a dot for an
 * empty slot, so slot 10 is the third of the last group. The last test plays a new player's first
 * match instead, where recruits and merges follow a script.
 */
#include "engine/ui/Text.h"
#include "game/board/NodeEntity.h"
#include "game/board/NodeManager.h"
#include "game/board/UI_GameDownUI.h"
#include "game/data/GameData.h"
#include "game/data/tables/TableSet.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneNames.h"
#include "game/home/MainManager.h"
#include "game/ui/hud/View_GamePage.h"
#include "game/ui/hud/View_InGameTipsPopup.h"
#include "support/BoardTest.h"
#include "vantor/pages/UIManager.h"

namespace {

constexpr Color kRed{1, 0, 0, 1};

class RecruitTest : public BoardTest {
protected:
    RecruitTest() {
        StartMatch([] { Service<TableSet>().summonPrice.Data = {{1, 10}, {2, 15}, {3, 30}}; });
        player.Wait(1);
    }

    static void SetCoins(float coins) { Hud().AddCoin(coins - Hud().Coin()); }
    static const Text& Price() { return *Hud().downUI->rerollCoinText; }
    static int CardCount() { return static_cast<int>(Board().PlacedCards().size()); }
};

TEST_F(RecruitTest, ThePriceClimbsToTheLastRowAndTooFewCoinsBuyNothing) {
    SetCoins(114);
    // 114 - 10 = 104, then 15 leaves 89 and 30 leaves 59. The table has no fourth row, so the
    // fourth recruit costs 30 again and leaves 29, one coin short of a fifth.
    for (const auto& [price, left] : {std::pair{"10", 104}, {"15", 89}, {"30", 59}, {"30", 29}}) {
        EXPECT_EQ(Price().GetText(), price);
        EXPECT_EQ(Price().color, kWhite);
        player.Tap("Recruit");
        EXPECT_EQ(Hud().Coin(), left);
    }
    EXPECT_EQ(Price().color, kRed);
    player.Tap("Recruit");
    EXPECT_EQ(Hud().Coin(), 29);
    EXPECT_EQ(CardCount(), 4);
    for (const auto card : Board().PlacedCards())
        EXPECT_THAT(GameData::BattleCard(), testing::Contains(card->CardId()));
}

TEST_F(RecruitTest, AFreeRecruitAlsoWakesTheStartButtonAndRaisesThePrice) {
    SetCoins(0);
    Hud().downUI->AddFreeReroll(1);
    EXPECT_FALSE(player.Sees("StartButton/Start"));
    player.Tap(Target::Text("Free x1"));
    EXPECT_EQ(CardCount(), 1);
    EXPECT_EQ(Hud().Coin(), 0);
    // The free recruit took no coins, yet it moved the price from the first row to the second.
    EXPECT_EQ(Price().GetText(), "15");
    player.Wait(0.5F);
    EXPECT_TRUE(player.Sees("StartButton/Start"));
}

TEST_F(RecruitTest, TheLastSlotLeavesAPairAndAFullBoardCostsNothing) {
    SetCoins(100);
    // Slot 10 is the only gap, and the level 2 card of kind 9 in slot 11 has no equal, so the
    // recruit must become its twin.
    Lay("1235 1235 12.9", "3333 3333 33.2");
    player.Tap("Recruit");
    EXPECT_EQ(Kinds(), "1235 1235 1299");
    EXPECT_EQ(Levels(), "3333 3333 3322");

    player.Tap("Recruit");
    EXPECT_EQ(Hud().Coin(), 90);
    EXPECT_TRUE(Vantor::UIManager::GetPage<View_InGameTipsPopup>()->noEmptyTip->IsActiveInHierarchy());

    // Slots 9 and 11 are a pair already, so the newcomer is an ordinary level 1 card.
    Lay("1235 1235 19.9", "3333 3333 32.2");
    player.Tap("Recruit");
    EXPECT_EQ(Card(10).Level(), 1);
    EXPECT_NE(Card(10).CardId(), 9);
}

using FirstMatchBoardTest = BoardTest;

TEST_F(FirstMatchBoardTest, RecruitsAndMergesAreScripted) {
    Assemble(SceneNames::kRaid);
    GameData::Init();
    MainManager::Instance().InitMainData();
    ASSERT_TRUE(RunUntil([] { return GameManager::IsInitialized() && Match().CurrentRound() == 1; }));

    Hud().downUI->AddFreeReroll(3);
    for (const char* board : {".... .... ..1.", ".... .2.. ..1.", ".... .2.. ..11"}) {
        Hud().downUI->OnClickReroll();
        EXPECT_EQ(Kinds(), board);
    }

    Card(10).LevelUp();
    EXPECT_EQ(Kinds(), ".... .2.. ..11") << "on the first floor a merge keeps its kind";
    Match().StartPrepare();
    // Slot 10 merged once on the first floor, so it stays a 1 here; slot 11 merges for the first
    // time and becomes a 2.
    for (const int slot : {5, 10, 11}) Card(slot).LevelUp();
    EXPECT_EQ(Kinds(), ".... .2.. ..12") << "on the second, a shield's first merge makes an assault card";
}

}  // namespace
