/*
 * Checks card levels, reward packs and rankings against small tables with round numbers. The
 * fixture fills the tables before InitMainData grants the starting cards, so each test begins with
 * cards 2 and 1. Tests then change the save through GameData and call the manager to bring its
 * derived levels, attributes and lists up to date. The manager is a single shared instance, so the
 * results depend on that order of calls.
 */
#include "game/home/MainManager.h"

#include <set>

#include "game/flow/GameManager.h"
#include "support/GameDataTest.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;

class MainManagerTest : public GameDataTest {
protected:
    MainManagerTest() {
        // The ids are out of order on purpose of the check on BattleCard, which expects the units
        // with unlock 0 in table order: 2, then 1.
        TestTables().units.Data = {{.id = 2, .unlock = 0, .hp = 100, .atk = 10},
                                   {.id = 3, .unlock = 5, .hp = 100, .atk = 10},
                                   {.id = 1, .unlock = 0, .hp = 200, .atk = 5},
                                   {.id = 201, .unlock = -1, .hp = 1, .atk = 1}};
        // Each row is a card level: its rates multiply the unit's base values, and its cost is the
        // number of copies that lead to the next level.
        TestTables().Card.Data = {{.id = 1, .card_cost = 2, .atk_rate = 1, .hp_rate = 1, .roll_rule = 9},
                                  {.id = 2, .card_cost = 4, .atk_rate = 1.5F, .hp_rate = 2, .roll_rule = 0},
                                  {.id = 3, .card_cost = 1, .atk_rate = 2, .hp_rate = 3}};
        TestTables().arena.Data = {{.id = 1, .score_range = 0}, {.id = 2, .score_range = 2000}};
        home.InitMainData();
    }

    // The copies are added first so that there is something to spend, and the manager is told
    // last, when the save already holds the new count.
    void Upgrade(int cardId, int copies) {
        GameData::AddNewCard(cardId, copies);
        GameData::UpgradeCard(cardId, copies);
        home.OnCardLevelUp(cardId);
    }

    static std::vector<RankSaveCell> Npcs() { return GameData::GetRankData().RankNpcs; }

    MainManager& home = MainManager::Instance();
};

TEST_F(MainManagerTest, TheStartersAreGrantedOnce) {
    home.InitMainData();
    EXPECT_THAT(GameData::BattleCard(), ElementsAre(2, 1));
    EXPECT_THAT(GameData::HeroCardData(), Each(Pair(testing::_, FieldsAre(0, 0, true))));
    EXPECT_THAT(GameData::AttributeData().at(1), FieldsAre(1, 5, 200));
}

TEST_F(MainManagerTest, LevelsFollowTheCopiesSpent) {
    // Level 1 costs 2 copies and level 2 costs 4, so the second copy gives level 2 and the sixth
    // gives level 3. The two after that change nothing.
    for (const int level : {1, 2, 2, 2, 2, 3, 3, 3}) {
        Upgrade(2, 1);
        EXPECT_EQ(home.GetCardLevel(2), level);
    }
    EXPECT_THAT(home.AttributeData().at(2), FieldsAre(3, 20, 300));
    // Level 2 of card 1 would have 5 * 1.5 = 7.5 attack and 200 * 2 = 400 health. Card 2 is at the
    // top and card 3 is not owned, so neither has a preview.
    EXPECT_THAT(home.SimulateCardLevelUp(1), testing::Optional(FieldsAre(2, 7.5F, 400)));
    EXPECT_FALSE(home.SimulateCardLevelUp(2));
    EXPECT_FALSE(home.SimulateCardLevelUp(3));
}

TEST_F(MainManagerTest, ACardIsUpgradableWhileItsCopiesPayAndItIsBelowTheTop) {
    GameData::AddNewCard({{1, 1}, {2, 2}});
    home.RefreshAllCardsCanLevelUp();
    // Refreshing one card after all of them must not list it twice.
    home.RefreshCardsCanLevelUp(2);
    EXPECT_THAT(home.CanLevelUpCards(), ElementsAre(2));
    // Two copies stay unspent, more than the 1 that the top row asks for, yet the top level keeps
    // the card off the list.
    Upgrade(2, 6);
    EXPECT_THAT(home.CanLevelUpCards(), ElementsAre());
}

TEST_F(MainManagerTest, AWinsPackSharesItsCopiesAndOpensOnce) {
    TestTables().building.Data = {{.id = 4, .cards = "5|3"}};
    GameData::SetLevelRewardCache(4);
    CardCounts pack = home.OpenLevelReward().value();
    // How the copies are split is left open; only their sum is fixed.
    EXPECT_EQ(pack[1] + pack[2], 5);
    EXPECT_EQ(GameData::HeroCardData().at(1).cardNum, pack[1]);
    EXPECT_FALSE(home.OpenLevelReward());
}

TEST_F(MainManagerTest, AWeightedPackGivesEachKindInFullAndFavoursByLevel) {
    GameData::AddNewCard(201, 1);
    home.InitAttributeData();
    // Three kinds are asked for but two come: card 3 is not owned, and 201 is left out although it
    // is.
    EXPECT_THAT(home.OpenCardsPackNew(3, 4), testing::UnorderedElementsAre(Pair(1, 4), Pair(2, 4)));

    Upgrade(2, 2);  // Weight 1 against 9.
    int drawn = 0;
    // Card 2 is now at level 2, whose rule of 0 still weighs 1, so about 100 of 1000 draws give
    // it. The margin of 35 is over three standard deviations.
    for (int i = 0; i < 1000; ++i) drawn += home.OpenCardsPackNew(1, 1).contains(2) ? 1 : 0;
    EXPECT_NEAR(drawn, 100, 35);
}

TEST_F(MainManagerTest, TheComputerPlayersAreKeptUntilTheArenaChanges) {
    home.InitRank();
    std::set<int> names;
    for (const RankSaveCell& npc : Npcs()) names.insert(npc.nameId);
    EXPECT_EQ(names.size(), 49U);
    EXPECT_THAT(Npcs(), Each(testing::Field(&RankSaveCell::score, testing::Lt(2000))));

    GameData::UpdateRankData(1, {{1, 5, 1}});
    home.InitRank();
    EXPECT_EQ(Npcs().size(), 1U);

    GameData::AddTrophy(2000);
    home.InitRank();
    EXPECT_EQ(home.GetRankData().size(), 50U);
    // No arena follows the one at 2000, so its scores run up to 3200, and the best lies in the
    // upper half.
    EXPECT_GT(home.GetRankData().front().score, 2600);
    EXPECT_LT(home.GetRankData().front().score, 3200);
    EXPECT_EQ(home.GetRankData().back().score, 2000);
}

TEST_F(MainManagerTest, ThePlayerIsListedBelowEqualScores) {
    TestTables().randomName.Data = {{1, "Low"}, {2, "Tied"}, {3, "High"}};
    GameData::UpdateRankData(1, {{1, 10, 1}, {2, 50, 2}, {3, 90, 3}});
    GameData::AddTrophy(50);
    home.InitRank();
    GameData::SetPlayerName("Me");
    GameData::SetPlayerAvatar(9);
    home.ChangePlayerInfo();
    EXPECT_THAT(home.GetRankData(), ElementsAre(FieldsAre("High", 90, 3), FieldsAre("Tied", 50, 2),
                                                FieldsAre("Me", 50, 9), FieldsAre("Low", 10, 1)));
    EXPECT_EQ(home.SelfPlayerInfo().name, "Me");
}

TEST_F(MainManagerTest, ARaidsOpponentsOnTheTopArenaStayBelowAThousandUnlessItStartsThere) {
    for (const auto& [start, end] : {std::pair{400, 1000}, {1000, 2200}}) {
        TestTables().arena.Data.back().score_range = start;
        // Adds only the difference, so the trophies land exactly on the arena's start: going from
        // 400 to 1000 adds 600.
        GameData::AddTrophy(start - GameData::Trophy());
        GameManager::Instance().GenerateRankNpc();
        // For a range, minmax returns copies of the two cells, so they outlive the temporary list.
        // The list must not be empty.
        const auto [worst, best] = std::ranges::minmax(Npcs(), {}, &RankSaveCell::score);
        EXPECT_GE(worst.score, start);
        EXPECT_GT(best.score, (start + end) / 2);
        EXPECT_LT(best.score, end);
    }
}

}  // namespace
