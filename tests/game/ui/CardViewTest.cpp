/*
 * Covers what a card's info panel, the king card list and the skill descriptions show. The tests
 * overwrite table rows or read the skills' own constants, so the expected texts follow from known
 * inputs. BoardTest supplies a running match, whose HUD holds the panel under test.
 */
#include "content/cards/CardInfoPanel.h"
#include "game/board/SkillNodes.h"
#include "game/data/CardIds.h"
#include "game/data/GameData.h"
#include "game/data/tables/TableSet.h"
#include "game/ui/cards/CardDescription.h"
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
    // Card level and board level multiply. Attack is dps 20 * (15 / 10) * atk_rate 2 * time_rate
    // 1.125 = 67.5, health is 120 * 3 = 360, and the shield grows with health: 50 * (120 / 100) *
    // 3 = 180.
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

    // Switched on first, so that the check below proves the unknown id hides the panel.
    panel.Object().SetActive(true);
    panel.Init(999, 1, false);
    EXPECT_TRUE(TakeError("错误的卡牌ID 999"));
    EXPECT_FALSE(panel.Object().IsActive());
}

TEST_F(CardViewTest, KingCardsAreListedWithTheArenaThatUnlocksThem) {
    const auto entry = [](const char* cards) { return TrophyReward_Entity{.reward_value = cards}; };
    // Four rows yield two cells. The card 206 stands in the fourth row yet reads Arena 3, so the
    // number in the label is not simply the row's position.
    Tables().trophyReward.Data = {
        entry("1|202"), {.reward_type = RewardType::Gold, .reward_value = "205"}, entry(""), entry("206")};
    UI_PanelKing& list = KingCardList(Hud(), "Kings", Fill());
    list.Init();
    ASSERT_EQ(list.m_KingCardCells.size(), 2U);
    EXPECT_EQ(list.m_KingCardCells[0]->m_txtLockLevel->GetText(), "Unlock at Arena 1");
    EXPECT_EQ(list.m_KingCardCells[1]->m_txtLockLevel->GetText(), "Unlock at Arena 3");
}

// The figures are the skills' own, so that tuning a skill leaves this test be. What the description adds is which list
// goes where, how each figure is written, and the green of the card's level.
TEST_F(CardViewTest, ASkillCardListsItsFiguresForEachLevelWithItsOwnInGreen) {
    // Speeds are factors and go through AsPercentage, while the doubles further down are
    // percentages already and only get a sign. The separators differ too: a bare slash between
    // steps, a spaced one between percentages.
    const auto& jumps = Node_Move_Jump::Steps;
    const auto& speeds = Node_Move_Jump::Accelerates;
    EXPECT_THAT(
        UI_KingCardCell::GetDescription(CardIds::kJump, 2),
        testing::AllOf(testing::HasSubstr(fmt::format("{}/<color=#58FF5F>{}</color>/{}", jumps[0], jumps[1], jumps[2])),
                       testing::HasSubstr(fmt::format("{}% / <color=#58FF5F>{}%</color> / {}%", AsPercentage(speeds[0]),
                                                      AsPercentage(speeds[1]), AsPercentage(speeds[2])))));
    const auto& doubles = Node_Move_Double::DoubleExtraEnergys;
    EXPECT_THAT(
        UI_KingCardCell::GetDescription(CardIds::kDouble, 1),
        testing::HasSubstr(fmt::format("<color=#58FF5F>{}%</color> / {}% / {}%", doubles[0], doubles[1], doubles[2])));
    const auto& clones = Node_Move_Clone::Steps;
    const auto& extras = Node_Move_Clone::ExtraEnergies;
    EXPECT_THAT(
        UI_KingCardCell::GetDescription(CardIds::kClone, 3),
        testing::AllOf(
            testing::HasSubstr(fmt::format("{}/{}/<color=#58FF5F>{}</color>", clones[0], clones[1], clones[2])),
            testing::HasSubstr(fmt::format("{}/{}/<color=#58FF5F>{}</color>", extras[0], extras[1], extras[2]))));
    const auto& powers = Node_Move_Power::Energies;
    EXPECT_THAT(UI_KingCardCell::GetDescription(CardIds::kPower, 1),
                testing::HasSubstr(fmt::format("<color=#58FF5F>{}</color>/{}/{}", powers[0], powers[1], powers[2])));
}

TEST(CardDescriptionTest, AFactorIsShownAsTheNearestWholePercentage) {
    // 1.05F, 2.1F and 0.53F are stored slightly below their decimal values, so cutting off after
    // multiplying by 100 would give 104, 209 and 52. 0.004F is 0.4 percent and rounds down to 0.
    const std::pair<float, int> cases[] = {{1.05F, 105}, {2.1F, 210}, {0.53F, 53}, {2.5F, 250}, {6, 600}, {0.004F, 0}};
    for (const auto& [factor, percentage] : cases) EXPECT_EQ(AsPercentage(factor), percentage) << factor;
}

}  // namespace
