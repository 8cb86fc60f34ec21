/*
 * Tests the ladder of enhancements: buying steps in order, paying for them, and the texts and
 * rewards beside them. Open replaces both tables and sets the reached steps and the gold, so each
 * price and gain below can be worked out from its rows. Steps are then tapped on screen or called
 * directly, and the outcome is read from GameData.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/data/tables/TableSet.h"
#include "game/ui/enhance/UI_EnhanceCell.h"
#include "game/ui/enhance/UI_EnhanceRewardTip.h"
#include "game/ui/enhance/View_EnhancePage.h"
#include "support/ReserveTest.h"

using testing::ElementsAre;

class EnhanceLadderTest : public ReserveTest {
protected:
    void Open(const EnhanceSteps& reached, int gold) {
        page = Place<View_EnhancePage>([&] {
            Service<TableSet>().Enhance.Data = {{1, "Trap_Atk", 5, 100},     {2, "Ship_Health", 50, 200},
                                                {3, "Trap_Atk", 12, 300},    {4, "Trap_Atk", 20.5F, 400},
                                                {5, "Ship_Health", 80, 500}, {6, "Unlock_Trap", 2, 600},
                                                {7, "Random_Card", 5, 700}};
            // The second column is the step a reward belongs to. No step 99 exists, so the last
            // row has no place on the ladder.
            Service<TableSet>().rewardEnhance.Data = {{1, 1, 2, 6}, {2, 2, 3, 9}, {3, 4, 0, 8}, {4, 99, 0, 1}};
            GameData::SetEnhanceData(reached);
            GameData::ClaimEnhanceReward(1);
            // Emptied first, so that the player owns exactly the given amount.
            GameData::GoldConsume(GameData::Gold());
            GameData::GoldIncrease(gold);
        });
        Vantor::UIManager::ShowPage<View_EnhancePage>();
        player.Wait(0.1F);
    }

    UI_EnhanceCell& StepNo(int id) const {
        const auto steps = page->Object().GetAllInChildren<UI_EnhanceCell>();
        // The id must be one of the table's 1 to 7, as the search result is used directly.
        return **std::ranges::find_if(steps, [id](auto step) { return step->EnhanceId() == id; });
    }
    UI_EnhanceRewardTip& RewardAt(int id) const { return *StepNo(id).Object().GetInChildren<UI_EnhanceRewardTip>(); }

    void TapIcon(int id) {
        player.Tap(Target::At(StepNo(id).item_color->Position()));
        player.Wait(0.4F);
    }

    Ref<View_EnhancePage> page;
};

TEST_F(EnhanceLadderTest, StepsAreBoughtInOrderAndTheLineClimbs) {
    Open({}, 350);
    TapIcon(2);
    EXPECT_FALSE(player.Sees("Offer"));
    for (const int id : {1, 2}) {
        EXPECT_TRUE(StepNo(id).UpgradeTip->IsActive());
        TapIcon(id);
        player.Tap("Offer/Buy");
        player.Wait(0.8F);
        EXPECT_TRUE(StepNo(id).m_line->IsActive() && StepNo(id).Item().IsActive());
    }
    // Only the newest step keeps its line; the one below gives it up as the ladder climbs.
    EXPECT_FALSE(StepNo(1).m_line->IsActive());
    EXPECT_EQ(StepNo(1).m_locktop->fillAmount, 0);
    EXPECT_EQ(StepNo(2).m_locktop->fillAmount, 1);
    EXPECT_TRUE(RewardAt(2).m_claimFx->IsActive());

    ReloadSave();
    // The first entry is the last step bought, the next two the latest step of damage and of
    // health. The gold is 350 - 100 - 200 = 50.
    EXPECT_THAT(GameData::EnhanceData(), ElementsAre(2, 1, 2, 0, 0, 0));
    EXPECT_EQ(GameData::Gold(), 50);
}

TEST_F(EnhanceLadderTest, AStepIsPaidForOrNotGranted) {
    Open({}, 99);
    EXPECT_FALSE(StepNo(1).UpgradeTip->IsActive());
    TapIcon(1);
    player.Tap("Offer/TooDear");
    // Goes around the offer's button, to show that the step itself refuses at 99 gold for a price
    // of 100.
    StepNo(1).OnClickUpgrade();
    EXPECT_EQ(GameData::EnhanceData(), EnhanceSteps{});
    EXPECT_EQ(GameData::Gold(), 99);

    GameData::GoldIncrease(1);
    EXPECT_TRUE(StepNo(1).UpgradeTip->IsActive());
}

TEST_F(EnhanceLadderTest, StepsStateTheirGainAndRewardsTheirContents) {
    Open({1, 1, 0, 0, 0, 0}, 0);
    std::vector<std::string> gains;
    for (int id = 1; id <= 7; ++id) gains.push_back(StepNo(id).txt_description->PlainText());
    // Table values are totals, and gains count from the step already reached, not from the one
    // below: with step 1 at 5, step 3 gives 12 - 5 = 7 and step 4 gives 20.5 - 5 = 15.5.
    EXPECT_THAT(gains,
                ElementsAre("All defenses damage +5%", "Ship health +50", "All defenses damage +7%",
                            "All defenses damage +15.5%", "Ship health +30", "Unlock Assault", "Get 5 defenses cards"));

    EXPECT_TRUE(RewardAt(1).m_claimIcon->IsActive() && !RewardAt(1).m_txtCardNum->Object().IsActive());
    EXPECT_EQ(RewardAt(2).m_txtCardNum->PlainText(), "9");
    // The row's last column holds 8, but this reward with the new-card picture shows 1.
    EXPECT_EQ(RewardAt(4).m_txtCardNum->PlainText(), "1");
    EXPECT_EQ(RewardAt(4).m_imgReward->sprite, RewardAt(4).m_imgNewCard);
}
