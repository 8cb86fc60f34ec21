/*
 * Checks the rules that GameData applies when the player's state changes: which changes are
 * refused, which are clamped, what is announced and what reaches the save store. Tests replace
 * single tables through TestTables so that the expected numbers follow from a few rows, and set
 * the clock through WallClock::Simulate where time matters. Results are read through the GameData
 * getters or, where the stored form matters, straight from the SaveStore.
 */
#include "support/GameDataTest.h"

#include "engine/core/OrderedMap.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Layers.h"
#include "engine/store/SaveStore.h"
#include "game/data/TagLayer.h"
#include "vantor/event/EventName.h"
#include "vantor/event/EventSystem.h"

namespace {

using testing::ElementsAre;

TEST_F(GameDataTest, ANewPlayerStartsWithTheDefaults) {
    EXPECT_EQ(GameData::Gold() + GameData::Brick() + GameData::Money() + GameData::Trophy(), 0);
    EXPECT_EQ(GameData::BuildingIndex(), 0);
    EXPECT_EQ(GameData::PlayLevel(), 1);
    // The first level with no wave behind it, as pairs so that a failure prints both numbers.
    EXPECT_EQ(std::pair(GameData::Level(), GameData::Wave()), std::pair(1, 0));
    // Reward 1 counts as claimed from the start, so a new player is not offered it.
    EXPECT_THAT(GameData::TrophyRewardClaimed(), ElementsAre(1));
    EXPECT_EQ(GameData::AiDifficulty(), 1);
    EXPECT_EQ(GameData::LevelRewardCache(), -1);
    EXPECT_TRUE(GameData::IsMusicOn() && GameData::IsSfxOn() && GameData::IsVibrationOn());
    EXPECT_THAT(GameData::PlayerName(), testing::MatchesRegex("Player[0-9]{4}"));
    EXPECT_EQ(GameData::PlayerAvatarId(), 1);
    EXPECT_EQ(GameData::LoginIndex(), 1);
    EXPECT_TRUE(GameData::IsFirstMatchTutorial());
}

TEST_F(GameDataTest, OnlyRealChangesOfGoldAreAnnouncedAndOnlyOnceSaved) {
    struct Watcher {
        std::vector<int> savedWhenHeard;
        // Reads the store rather than GameData::Gold(), so the recorded number proves that the new
        // amount was saved before the event went out.
        void Hear() { savedWhenHeard.push_back(Service<SaveStore>().Load<int>("Gold")); }
    } watcher;
    Vantor::EventSystem::AddListener<&Watcher::Hear>(Vantor::EventName::OnGoldChanged, &watcher);
    // Only two of these calls change gold: 0 + 20 = 20 and 20 - 20 = 0. Increases of 0 and -5 do
    // nothing, spending 30 out of 20 is refused, and bricks do not raise the gold event.
    GameData::GoldIncrease(0);
    GameData::GoldIncrease(-5);
    GameData::GoldIncrease(20);
    GameData::GoldConsume(30);
    GameData::BrickIncrease(7);
    GameData::GoldConsume(20);
    EXPECT_THAT(watcher.savedWhenHeard, ElementsAre(20, 0));

    // Money, unlike gold, takes a negative increase and may fall below zero.
    GameData::MoneyIncrease(-5);
    EXPECT_EQ(GameData::Money(), -5);
    // 7 + INT_MAX does not fit an int, so the sum has to be capped instead of wrapping to a
    // negative number.
    GameData::BrickIncrease(INT_MAX);
    EXPECT_GT(GameData::Brick(), 7);
}

TEST_F(GameDataTest, TheFirstCopyIsTheCardAndUpgradesSpendTheRest) {
    // Three copies make one card plus two spares, so an upgrade that costs three is refused. Card
    // 9 is not owned, and upgrading it for nothing must not create it.
    GameData::AddNewCard(4, 3);
    GameData::UpgradeCard(4, 3);
    GameData::UpgradeCard(9, 0);
    EXPECT_EQ(GameData::HeroCardData().at(4).cardNum, 2);
    EXPECT_FALSE(GameData::HeroCardData().contains(9));

    // Clears the new mark on the cards held so far. More copies of card 4 do not set it again,
    // while card 6 arrives marked. Card 4 then has 2 + 2 = 4 spares, and the upgrade moves 3 of
    // them into cardExp and leaves 1.
    GameData::UpdateCardNew();
    GameData::AddNewCard({{4, 2}, {6, 1}});
    GameData::UpgradeCard(4, 3);
    const CardSaveData card = GameData::HeroCardData().at(4);
    EXPECT_EQ(std::tuple(card.cardNum, card.cardExp, card.isNew), std::tuple(1, 3, false));
    EXPECT_TRUE(GameData::HeroCardData().at(6).isNew);
}

TEST_F(GameDataTest, ABuildingGrantsExactlyItsOwnCardsAndFillsTheDeck) {
    TestTables().units.Data = {{.id = 1, .unlock = 2}, {.id = 2, .unlock = 3},  {.id = 3, .unlock = 4},
                               {.id = 4, .unlock = 4}, {.id = 8, .unlock = -1}, {.id = 9, .unlock = -1}};
    // Building 2 grants card 1. Had the repeated call granted it again, a spare copy would show up
    // and cardNum would be 1.
    GameData::SetBuildingIndex(2);
    GameData::SetBuildingIndex(2);
    GameData::SetBuildingIndex(1);
    EXPECT_EQ(GameData::HeroCardData().at(1).cardNum, 0);

    GameData::UnlockCard(8);
    GameData::AddBattleCard(201);
    GameData::UnlockCard(9);
    // Jumping from 2 to 4 grants cards 3 and 4 but not card 2, which belongs to the skipped
    // building 3. The deck has room for four: card 201 was not let in, card 3 takes the last
    // place, and card 4 stays outside but still gets its level 1 attributes.
    GameData::SetBuildingIndex(4);
    EXPECT_FALSE(GameData::HeroCardData().contains(2));
    EXPECT_THAT(GameData::BattleCard(), ElementsAre(1, 8, 9, 3));
    EXPECT_EQ(Service<SaveStore>().Load<CardAttributes>("AttributeData").at(4).lv, 1);
}

TEST_F(GameDataTest, ALossNeverLeavesTheArena) {
    TestTables().arena.Data = {
        {.id = 1, .score_range = 0}, {.id = 2, .score_range = 100}, {.id = 3, .score_range = 300}};
    const struct {
        int change, trophies, arena;
    } steps[] = {{-10, 0, 1}, {99, 99, 1}, {1, 100, 2}, {20, 120, 2}, {-50, 100, 2}, {5000, 5100, 3}, {-9000, 300, 3}};
    for (const auto& step : steps) {
        GameData::AddTrophy(step.change);
        EXPECT_EQ(GameData::Trophy(), step.trophies);
        EXPECT_EQ(GameData::TrophyLevel(), step.arena);
    }
}

TEST_F(GameDataTest, TrophiesFollowTheOddsWithinTheArenasBounds) {
    TestTables().arena.Data = {{.id = 1, .win_score = "20|40", .fail_score = "10|30"}};
    // The figures match an Elo expectation on top of the lower bound. Equal scores give 20 + 32 *
    // 0.5 = 36 for a win and 10 + 16 = 26 for a loss. Against 1400 the chance is 1/11, so a win is
    // worth 49 and is cut to 40, and a loss costs 12.9, rounded to 13. With a factor of 33 the
    // halves 36.5 and 26.5 go to the even numbers 36 and 26.
    const struct {
        float factor;
        int enemy, win, loss;
    } cases[] = {{32, 1000, 36, -26},    {32, 1400, 40, -13}, {32, 600, 23, -30},
                 {33.5F, 1000, 37, -27}, {33, 1000, 36, -26}, {32, 900'000, 40, -10}};
    for (const auto& match : cases) {
        TestTables().commons.Data = {{1, "k_value", match.factor}};
        EXPECT_EQ(GameData::GetTrophy(true, 1000, match.enemy), match.win);
        EXPECT_EQ(GameData::GetTrophy(false, 1000, match.enemy), match.loss);
    }
}

TEST_F(GameDataTest, ALeaderIsHeldForTenMinutes) {
    WallClock::Simulate(1000);
    GameData::AddArrestData("Big Tuna", 3);
    // 600 seconds after the arrest the leader is still held; one second later he is dropped, from
    // the store as well.
    WallClock::Simulate(1600);
    GameData::InitArrestData();
    EXPECT_EQ(GameData::ArrestData().size(), 1U);
    WallClock::Simulate(1601);
    GameData::InitArrestData();
    EXPECT_TRUE(Service<SaveStore>().Load<std::vector<EnemyArrestData>>("ArrestEnemy").empty());
}

TEST_F(GameDataTest, DifficultiesStayWithinTheirBounds) {
    GameData::ChangeAiDifficulty(-2);
    EXPECT_EQ(GameData::AiDifficulty(), 1);
    GameData::ChangeAiDifficulty(1000);
    EXPECT_EQ(GameData::AiDifficulty(), TestTables().aiDifficulty.Count());

    const auto factorAfter = [](int level, int delta) {
        GameData::AddGlobalDifficulty(level, delta);
        GameData::InitGlobalDifficulty(level);
        return GameData::GlobalDifficulty();
    };
    // Deltas count hundredths and add up per level. Level 5 is not adjusted at all. On level 6, -9
    // gives 0.91, a further -3 would make -12 but stops at -10, and +14 ends at 1 instead of
    // rising above it.
    EXPECT_FLOAT_EQ(factorAfter(5, -3), 1);
    EXPECT_FLOAT_EQ(factorAfter(6, -9), 0.91F);
    EXPECT_FLOAT_EQ(factorAfter(6, -3), 0.9F);
    EXPECT_FLOAT_EQ(factorAfter(6, 14), 1);
}

// One entry a match would pile up over a long campaign, in memory and in every save of the table.
TEST_F(GameDataTest, TheGlobalDifficultyKeepsNoLevelAlreadyPlayed) {
    for (int level = 6; level <= 300; ++level) {
        GameData::InitGlobalDifficulty(level);
        // Even levels write an entry for the next level and odd ones reset it. The last pass, 300,
        // leaves -5 for level 301, which must be the only entry in memory and in the save.
        if (level % 2 == 0) {
            GameData::AddGlobalDifficulty(level + 1, -5);
        } else {
            GameData::ResetGlobalDifficulty(level + 1);
        }
    }
    GameData::InitGlobalDifficulty(301);
    EXPECT_FLOAT_EQ(GameData::GlobalDifficulty(), 0.95F);
    const auto saved = Service<SaveStore>().Load<OrderedMap<int, int>>("GlobalDifficulty");
    EXPECT_EQ(saved.values_container(), (std::vector<std::pair<int, int>>{{301, -5}}));
}

TEST_F(GameDataTest, ProgressNeverGoesBackOrCountsTwice) {
    // Level counts before wave: (2, 1) has a lower wave and (1, 9) a lower level, so neither
    // replaces (2, 3).
    GameData::TrySaveLevel(2, 3);
    GameData::TrySaveLevel(2, 1);
    GameData::TrySaveLevel(1, 9);
    GameData::LevelWin(1, 2);
    EXPECT_EQ(std::pair(GameData::Level(), GameData::Wave()), std::pair(2, 3));
    GameData::SetLevelRewardClaimed(3);
    GameData::SetLevelRewardClaimed(2);
    EXPECT_EQ(GameData::LevelRewardClaimed(), 3);
    GameData::FinishGuide(GuideType::Level1);
    GameData::FinishGuide(GuideType::Level1);
    EXPECT_THAT(Service<SaveStore>().Load<std::vector<std::string>>("GuideData"), ElementsAre("Level1"));
}

TEST_F(GameDataTest, ALayerIsLookedUpUntilItIsDefined) {
    RestartWorld();
    // An undefined layer reads as -1. That answer must not be remembered, or the layer would stay
    // unknown after the game data defines it.
    EXPECT_EQ(TagLayer::layer_Furniture(), -1);
    InstallGameData();
    EXPECT_EQ(TagLayer::layer_Furniture(), Layers::Get("Furniture"));
}

TEST_F(GameDataTest, TheDevelopersGrantGivesOnlyCardsThatTheTablesHave) {
    TestTables().units.Data = {{.id = 1}};
    GameData::DevRandomGetCards(20);
    EXPECT_TRUE(GameData::HeroCardData().empty());

    TestTables().units.Data.push_back({.id = 151});
    GameData::DevRandomGetCards(20);
    EXPECT_EQ(GameData::HeroCardData().size(), 1U);
    EXPECT_TRUE(Logged("151:20,"));
}

}  // namespace
