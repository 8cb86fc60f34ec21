#include "game/debug/GameDebugger.h"

#include "engine/core/NumberText.h"
#include "engine/core/Screen.h"
#include "engine/render/VirtualCamera.h"
#include "game/battle/BattleTargetingManager.h"
#include "game/camera/CameraController_New.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/floor/RoomEntity.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneNames.h"
#include "game/home/MainManager.h"
#include "game/ui/hud/View_GamePage.h"
#include "support/HomeTest.h"
#include "support/RaidTest.h"

namespace {

/// The middle of a button, as fractions of the screen.
constexpr Vec2 ButtonAt(float across, int row) {
    return {across, 1 - 0.04F * static_cast<float>(row) - 0.015F};
}

constexpr float kLeft = 0.075F;
constexpr float kRight = 0.85F;

constexpr Vec2 kCollapse = ButtonAt(kRight, 3);
constexpr Vec2 kLanguage = ButtonAt(kRight, 4);
constexpr Vec2 kSpeed = ButtonAt(kLeft, 4);
constexpr Vec2 kRestart = ButtonAt(kLeft, 6);

constexpr Vec2 kGold = ButtonAt(kRight, 6);
constexpr Vec2 kBricks = ButtonAt(kRight, 7);
constexpr Vec2 kPack = ButtonAt(kRight, 8);
constexpr Vec2 kTrophies = ButtonAt(kRight, 9);

constexpr Vec2 kWin = ButtonAt(kRight, 6);
constexpr Vec2 kLose = ButtonAt(kRight, 7);
constexpr Vec2 kDraw = ButtonAt(kRight, 8);
constexpr Vec2 kCoins = ButtonAt(kRight, 9);
constexpr Vec2 kNextFloor = ButtonAt(kRight, 10);

template <class Fixture>
class InTestBuild : public Fixture {
protected:
    InTestBuild() { this->options.buildType = EBuildType::Test; }

    void Push(Vec2 button) { this->player.Tap(Target::At(button * Screen::Size())); }
};

using HomeDebuggerTest = InTestBuild<HomeTest>;
using RaidDebuggerTest = InTestBuild<RaidTest>;

int SpareCopies() {
    int copies = 0;
    for (const auto& [id, card] : GameData::HeroCardData()) copies += card.cardNum;
    return copies;
}

TEST_F(HomeDebuggerTest, GrantsGoldBricksCardsAndTrophies) {
    StartHome();
    for (const Vec2& button : {kGold, kGold, kBricks, kPack, kTrophies}) Push(button);
    EXPECT_EQ(GameData::Gold(), 2000);
    EXPECT_EQ(GameData::Brick(), 1000);
    EXPECT_EQ(SpareCopies(), 30);
    EXPECT_EQ(MainManager::Instance().CanLevelUpCards().size(), 3U);
    EXPECT_EQ(GameData::Trophy(), 50);
    EXPECT_TRUE(player.Sees(Target::Text(Formatted("50/{}", ExcelConfig::Instance().arena.At(2).score_range))));
}

TEST_F(HomeDebuggerTest, ACollapsedPanelOffersOnlyToOpen) {
    StartHome();
    for (const Vec2& button : {kCollapse, kGold, kCollapse, kLanguage}) Push(button);
    EXPECT_EQ(GameData::Gold(), 0);
    EXPECT_EQ(FindAll<GameDebugger>().at(0)->Language(), DebugLanguage::English);
}

TEST_F(HomeDebuggerTest, TheSpeedTogglesAndEachSceneBringsItsOwnButtons) {
    StartHome();
    for (const float expected : {3.0F, 1.0F, 3.0F}) {
        Push(kSpeed);
        EXPECT_EQ(Time::Scale(), expected);
    }
    player.Wait(1);
    player.Tap(Target::Text("Start"));
    player.Until([] { return GameManager::IsInitialized() && GameManager::Instance().CurrentRound() == 1; },
                 "the raid");

    Push(kSpeed);
    EXPECT_EQ(Time::Scale(), 3) << "the raid began at normal speed";
    Push(kDraw);
    EXPECT_TRUE(GameManager::Instance().IsGameEnd());
}

TEST_F(RaidDebuggerTest, EndsTheMatchInEachWay) {
    const std::pair<Vec2, const char*> ends[] = {{kWin, "VICTORY"}, {kLose, "DEFEAT"}, {kDraw, "DRAW"}};
    for (const auto& [button, title] : ends) {
        StartRaid({});
        Push(button);
        player.Until(Target::Text(title));
    }
}

TEST_F(RaidDebuggerTest, GivesCoinsAndClimbsAsFarAsTheTopFloor) {
    StartRaid({.floors = 2});
    const float coins = Hud().Coin();
    Push(kCoins);
    EXPECT_EQ(Hud().Coin(), coins + 100);

    for (int i = 0; i < 2; ++i) {
        Push(kNextFloor);
        player.Wait(2.5F);
        EXPECT_TRUE(player.Sees(Target::Text("Floor 2/2")));
    }
    Deploy();
    Clear(Room(1));
}

TEST_F(RaidDebuggerTest, AFloorLeftInAFightLeavesItsEnemiesBehind) {
    for (const RoomType type : {RoomType::Battle, RoomType::Cash}) {
        StartRaid({.enemyHealth = 1000});
        RoomEntity& room = Retype(1, type);
        Deploy({CardIds::kMedic}, 1);
        Enter(room);
        Push(kNextFloor);
        player.Wait(2.5F);

        EXPECT_THAT(BattleTargetingManager::Instance().Enemies(), testing::IsEmpty());
        EXPECT_EQ(VirtualCamera::Best(), CameraController_New::Instance().prepareCamera);
        TapStart();
        AwaitChoice();
        Enter(Room(1));
    }
}

TEST_F(RaidDebuggerTest, TheRestartBringsANewMatchAndDropsTheHeldHomeScene) {
    StartRaid({});
    Push(kWin);
    const SceneLoad home = Match().LoadSceneAsync();
    Push(kRestart);
    home.Activate();
    player.Until(Target::Text("Floor 1/2"));
    player.Wait(3);

    EXPECT_EQ(Scenes::ActiveName(), SceneNames::kRaid);
    EXPECT_FALSE(Match().IsGameEnd());
    EXPECT_EQ(Match().CurrentRound(), 1);
}

}  // namespace
