#include "content/cards/CardInfoPanel.h"
#include "game/data/CardIds.h"
#include "game/data/GameData.h"
#include "game/data/tables/TableSet.h"
#include "game/ui/cards/UI_KingCardCell.h"
#include "game/ui/cards/UI_PanelKing.h"
#include "game/ui/hud/View_GamePage.h"
#include "support/BoardTest.h"

namespace {

class CardViewTest : public BoardTest {
protected:
    CardViewTest() { StartMatch(); }

    static TableSet& Tables() { return Service<TableSet>(); }
};

TEST_F(CardViewTest, TheInfoPanelScalesStatsByCardLevelAndBoardLevel) {
    Units_Entity& row = Tables().units.Data.at(0);
    row.dps = 20, row.atk = 10, row.hp = 100, row.shield = 50;
    Tables().unitStar.Data.at(1) = {.id = 2, .atk_rate = 2, .time_rate = 1.125F, .hp_rate = 3};
    GameData::AttributeData()[row.id] = {.lv = 4, .atk = 15, .hp = 120};

    UI_KingCardCell& panel = *Hud().kingCardCell;
    panel.Init(row.id, 2, false);
    EXPECT_EQ(panel.m_txtATK->GetText(), "67.5");
    EXPECT_EQ(panel.m_txtHP->GetText(), "360");
    EXPECT_EQ(panel.m_txtShield->GetText(), "180");
    panel.Init(CardIds::kSniper, 1, false);
    EXPECT_FALSE(panel.m_goShield->IsActive());

    panel.Object().SetActive(true);
    panel.Init(999, 1, false);
    EXPECT_TRUE(TakeError("错误的卡牌ID 999"));
    EXPECT_FALSE(panel.Object().IsActive());
}

TEST_F(CardViewTest, KingCardsAreListedWithTheArenaThatUnlocksThem) {
    const auto entry = [](const char* cards) { return TrophyReward_Entity{.reward_value = cards}; };
    Tables().trophyReward.Data = {
        entry("1|202"), {.reward_type = RewardType::Gold, .reward_value = "205"}, entry(""), entry("206")};
    UI_PanelKing& list = KingCardList(Hud(), "Kings", Fill());
    list.Init();
    ASSERT_EQ(list.m_KingCardCells.size(), 2U);
    EXPECT_EQ(list.m_KingCardCells[0]->m_txtLockLevel->GetText(), "Unlock at Arena 1");
    EXPECT_EQ(list.m_KingCardCells[1]->m_txtLockLevel->GetText(), "Unlock at Arena 3");

    EXPECT_THAT(UI_KingCardCell::GetDescription(CardIds::kJump, 2),
                testing::AllOf(testing::HasSubstr("4/<color=#58FF5F>6</color>/10"),
                               testing::HasSubstr("100% / <color=#58FF5F>250%</color> / 600%")));
    EXPECT_THAT(UI_KingCardCell::GetDescription(CardIds::kDouble, 1),
                testing::HasSubstr("<color=#58FF5F>100%</color> / 260% / 550%"));
    EXPECT_THAT(UI_KingCardCell::GetDescription(CardIds::kClone, 3),
                testing::AllOf(testing::HasSubstr("3/3/<color=#58FF5F>4</color>"),
                               testing::HasSubstr("100/180/<color=#58FF5F>250</color>")));
    EXPECT_THAT(UI_KingCardCell::GetDescription(CardIds::kPower, 1),
                testing::HasSubstr("<color=#58FF5F>100</color>/170/170"));
}

}  // namespace
