/*
 * Checks which cards EnemyAI deals to the enemy, and at which levels and strengths, given what the
 * player owns. A test first unlocks cards with Own and edits the tables, then Deal sets the deck's
 * levels and a single difficulty row before Init builds the enemy's cards. What comes back is the
 * AI's own shared table, which the next Deal fills anew.
 */
#include <set>

#include "content/units/Soldiers.h"
#include "engine/assets/AssetCatalogue.h"
#include "game/battle/EnemyAI.h"
#include "game/battle/effects/PoolManager.h"
#include "support/GameDataTest.h"

using testing::ElementsAre;

namespace {

class EnemyAITest : public GameDataTest {
protected:
    EnemyAITest() { RegisterSoldiers(Service<AssetCatalogue>()); }

    /// The first four join the deck.
    static void Own(std::initializer_list<int> cardIds) {
        for (const int id : cardIds) GameData::UnlockCard(id);
    }

    // The levels and the difficulty row must be in place before Init. Without unlocked cards the
    // loop sets nothing, and Init runs on an empty deck.
    static const CardAttributes& Deal(std::array<int, 4> deckLevels = {1, 1, 1, 1}, const char* weights = "0|0|10") {
        for (std::size_t i = 0; i < GameData::BattleCard().size(); ++i) {
            GameData::AttributeData()[GameData::BattleCard()[i]].lv = deckLevels.at(i);
        }
        TestTables().aiDifficulty.Data = {
            {.id = GameData::AiDifficulty(), .atk_rate = 1.2F, .hp_rate = 0.5F, .enemy_level_weight = weights}};
        EnemyAI::Instance().Init();
        return EnemyAI::EnemyAttributeData();
    }

    static std::vector<int> Ids(const CardAttributes& cards) {
        std::vector<int> ids;
        for (const auto& [id, card] : cards) ids.push_back(id);
        return ids;
    }
};

TEST_F(EnemyAITest, MirrorsASmallCollectionAndGetsItsPoolsReady) {
    Own({5, 1, 3, 2});
    TestTables().units.Data[0].atk = 10;
    TestTables().units.Data[0].hp = 100;
    TestTables().Card.Data[2] = {.id = 3, .atk_rate = 1.5F, .hp_rate = 2};

    const CardAttributes& cards = Deal({3, 3, 3, 3});

    EXPECT_THAT(Ids(cards), ElementsAre(5, 1, 3, 2));
    // The deck averages 3, so the weights start at level 1 and only the third, for level 3,
    // counts. That level's Card row gives 10 x 1.5 x 1.2 = 18 attack and 100 x 2 x 0.5 = 100
    // health.
    EXPECT_FLOAT_EQ(cards.at(1).atk, 18);
    EXPECT_FLOAT_EQ(cards.at(1).hp, 100);
    EXPECT_TRUE(RunUntil([] { return PoolManager::Instance().HasPool("Assault"); }));
    EXPECT_TRUE(PoolManager::Instance().HasPool("Medic"));
}

TEST_F(EnemyAITest, DrawsFourDifferentCardsFromAllOfALargeOne) {
    Own({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    std::set<int> seen;
    for (int match = 0; match < 30; ++match) {
        const std::vector<int> ids = Ids(Deal());
        EXPECT_EQ(ids.size(), 4);
        seen.insert(ids.begin(), ids.end());
    }
    // With even draws of 4 from 10, a given card misses all 30 matches with a chance of 0.6 to the
    // 30th, about 2 in 10 million.
    EXPECT_EQ(seen.size(), 10);
}

TEST_F(EnemyAITest, WeightsCountFromTwoBelowTheDecksAverageLevel) {
    struct Case {
        std::array<int, 4> deck;
        const char* weights;
        std::set<int> levels;
    };
    Own({1, 2, 3, 5});
    // Eight rows make 8 the top level. The last case aims at 5 - 2 + 6 = 9 and is held at 8, as
    // the deck of ones is held at 1 from below. Halves go to the even number: 3.5 counts as 4, but
    // 2.5 as 2.
    TestTables().Card.Data.resize(8);
    for (const Case& row :
         {Case{{3, 3, 4, 4}, "0|0|10", {4}}, Case{{2, 2, 3, 3}, "0|0|10", {2}}, Case{{3, 3, 4, 4}, "5|5", {2, 3}},
          Case{{1, 1, 1, 1}, "10", {1}}, Case{{5, 5, 5, 5}, "0|0|0|0|0|0|1", {8}}}) {
        std::set<int> levels;
        for (int match = 0; match < 5; ++match) {
            for (const auto& [id, card] : Deal(row.deck, row.weights)) levels.insert(card.lv);
        }
        EXPECT_EQ(levels, row.levels) << row.weights;
    }
}

TEST_F(EnemyAITest, LeavesOutWhatItCannotDeal) {
    EXPECT_TRUE(Deal().empty());
    EXPECT_TRUE(Logged("GameData.HeroCardData为空"));

    Own({1, 2});
    // Card 1 stays unlocked but loses its row, so it is skipped with an error while card 2 is
    // still dealt.
    std::erase_if(TestTables().units.Data, [](const Units_Entity& row) { return row.id == 1; });
    EXPECT_THAT(Ids(Deal()), ElementsAre(2));
    EXPECT_TRUE(TakeError("卡牌 1 不存在配置文件中"));
    EXPECT_TRUE(RunUntil([] { return PoolManager::Instance().HasPool("Assault"); }));
}

}  // namespace
