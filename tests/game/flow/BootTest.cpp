/*
 * Checks which scene a start of the game leads to, and that saved progress survives further
 * starts. Boot plays the loading page to its end and reports the scene after it. The tests change
 * the player's data between starts on one save folder, so each later start has to read back what
 * an earlier one left.
 */
#include "engine/scene/Scenes.h"
#include "game/data/CardIds.h"
#include "game/data/GameData.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneNames.h"
#include "support/GameTest.h"

namespace {

class BootTest : public GameTest {
protected:
    /// Starts the game, and returns the scene that the loading page leads to.
    std::string Boot() {
        Start();
        std::string boot = Scenes::ActiveName();  // A copy, since the name changes with the scene.
        player.Until(Target::Text("100%"));
        player.Until([&] { return Scenes::ActiveName() != boot; }, "the first scene");
        return Scenes::ActiveName();
    }
};

TEST_F(BootTest, ANewPlayerLandsInAMatchWithTheStarterDeck) {
    EXPECT_EQ(Boot(), SceneNames::kRaid);
    // Game time bounds the loading page: at least 2 seconds and less than 4.
    EXPECT_GE(Time::Now(), 2);
    EXPECT_LT(Time::Now(), 4);
    EXPECT_EQ(GameData::BattleCard().size(), 4U);

    player.Until(Target::Text("Floor 1/3"));
    player.Wait(5);
    EXPECT_EQ(GameManager::Instance().CurrentRound(), 1);
    EXPECT_EQ(FindAll<GameConfig>().size(), 1U);
}

TEST_F(BootTest, AFinishedTutorialOrAPlayedMatchLeadsHome) {
    // The plus turns the lambda into a plain function pointer, so that both entries of the list
    // have one type.
    for (const auto advance : {+[] { GameData::FinishGuide(GuideType::Level1); }, GameData::PlayLevelIncrease}) {
        const TemporaryFolder newSave;
        options.saveDir = newSave.Path();
        Start();
        advance();
        Step();
        EXPECT_EQ(Boot(), SceneNames::kHome);
        // The world restarts while this pass's save folder still exists, because newSave is
        // removed at the end of the loop body.
        RestartWorld();
    }
}

TEST_F(BootTest, ARunThatSkipsTheBootScenePlaysTheSavedPlayer) {
    Start();
    GameData::AddNewCard(CardIds::kRobber, 8);
    GameData::GoldIncrease(70);
    Step();
    for (const char* scene : {SceneNames::kHome, SceneNames::kRaid}) {
        Start(scene);
        player.Wait(1);
        EXPECT_EQ(GameData::Gold(), 70) << scene;
    }
    Start();
    // Eight copies were added, but the first is not counted in cardNum, which leaves 7.
    EXPECT_EQ(GameData::HeroCardData().at(CardIds::kRobber).cardNum, 7);
    // Four starts on this save: the first, one for each of the two scenes, and the last.
    EXPECT_EQ(GameData::LoginIndex(), 4);
}

}  // namespace
