/*
 * Checks the popup that offers skill cards during a match. The tests rewrite rows of the round
 * table to steer which cards are drawn, then show the popup through the match's routine or
 * directly. The table has to be changed before the draw or showing that is meant to use it.
 */
#include "game/data/tables/TableSet.h"
#include "game/flow/GameManager.h"
#include "game/ui/hud/View_GamePage.h"
#include "game/ui/skills/UI_GlobalAttributeCard.h"
#include "game/ui/skills/View_GameCardPopup.h"
#include "support/ReserveTest.h"

using Vantor::UIManager;

class SkillChoiceTest : public ReserveTest {
protected:
    SkillChoiceTest() { StartMatch(); }

    static View_GameCardPopup& Popup() { return *UIManager::GetPage<View_GameCardPopup>(); }
    // Round ids start at 1, table positions at 0; at() throws for a round that has no row.
    static Round_Entity& RoundRow(int id) { return Service<TableSet>().round.Data.at(id - 1); }
};

TEST_F(SkillChoiceTest, ThreeShowingsEachTakeOneChoiceAndCloseByThemselves) {
    RoundRow(1).skill_weight_rate = "0|0|5";
    Match().ChooseCardRoutine = Match().StartRoutine(Match().ShowCardPopup());
    for (int showing = 0; showing < 3; ++showing) {
        player.Until(Target::Text("Second Wind"));
        player.Wait(0.6F);
        EXPECT_TRUE(Reads("Overcharge") && Reads("Elite") && !Reads("Common"));
        EXPECT_FALSE(player.Sees("CatchUpTip"));
        player.Tap("Card2/Body");
        // The second tap follows at once and must gain nothing: the log has skill 13 and not 3.
        player.Tap("Card0/Body");
        player.Wait(0.7F);
        EXPECT_FALSE(Popup().IsPageDisplayed());
    }
    EXPECT_TRUE(Logged("玩家获得技能: 13"));
    EXPECT_FALSE(Logged("玩家获得技能: 3"));
    player.Wait(2);
    EXPECT_FALSE(Popup().IsPageDisplayed());
}

TEST_F(SkillChoiceTest, LateRoundsUseTheTenthRoundsWeightsAndCoinRate) {
    while (Match().CurrentRound() < 12) Match().StartPrepare();
    RoundRow(10).skill_weight_rate = "0.9|5|0";
    // Round 12 reads row 10. A weight of 0.9 beside 5 would win about 15% of draws if it counted
    // in full, so thirty draws without it show that it does not.
    for (int draw = 0; draw < 30; ++draw) ASSERT_EQ(Popup().GetSkill(1), 12);
    RoundRow(10).skill_weight_rate = "0|0|0";
    EXPECT_EQ(Popup().GetSkill(0), 1);

    RoundRow(10).coin_rate = 1.5F;
    Hud().coin_init = 10;
    Popup().isCatachUp = true;
    UIManager::ShowPage<View_GameCardPopup>();
    Popup().cardRoot->GetInChildren<UI_GlobalAttributeCard>()->Init(51);
    player.Wait(0.6F);
    // 10 coins at a rate of 1.5 make 15, and this card gives twice that.
    EXPECT_TRUE(Reads("Gain 30 coins at once."));
    EXPECT_TRUE(player.Sees("CatchUpTip"));
}
