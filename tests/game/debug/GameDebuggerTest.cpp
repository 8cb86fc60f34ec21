/*
 * Presses the buttons of the debug panel by pointer and checks what they do to the save, the match
 * and the scene. The same helpers are laid over the home fixture and the raid fixture, and both
 * run as a Test build. A button is found by its label at the moment of the press, so the panel
 * must be showing it by then. Other tests check that the panel covers none of the game's own
 * controls.
 */
#include "game/debug/GameDebugger.h"

#include "engine/ui/pointer/HitTester.h"
#include "playtest/Sight.h"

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

// A label is the key by which PlaceOf finds a button, so a caption changed in the panel has to be
// changed here too.
constexpr const char* kCollapse = "关闭GM界面";
constexpr const char* kExpand = "打开GM界面";
constexpr const char* kLanguage = "切换语言";
constexpr const char* kRestart = "重启游戏";

constexpr const char* kGold = "加1k金币";
constexpr const char* kBricks = "加1k砖块";
constexpr const char* kPack = "开卡包 10";
constexpr const char* kTrophies = "获得奖杯 50";

// These are pushed during a raid, while the group above is pushed at home.
constexpr const char* kWin = "胜利";
constexpr const char* kLose = "失败";
constexpr const char* kDraw = "平局";
constexpr const char* kCoins = "获得金钱 +100";
constexpr const char* kNextFloor = "进入下一层楼";

// Adds the panel helpers to whichever fixture it is given, so home and raid tests share them.
// Members of the base are reached through this->, as the compiler cannot look them up in a base
// that depends on the template argument.
template <class Fixture>
class InTestBuild : public Fixture {
protected:
    // Set in the constructor, so the build type is in place before a test starts home or a raid.
    InTestBuild() { this->options.buildType = EBuildType::Test; }

    /// Where the panel shows the button now.
    static Vec2 PlaceOf(std::string_view label) {
        // A label that is not shown fails the test by name and then yields the zero point, so the
        // test goes on instead of reading an empty optional.
        const auto place = Service<ImmediateGui>().PlaceOf(label);
        EXPECT_TRUE(place) << label;
        return place.value_or(Vec2{});
    }

    void Push(std::string_view label) { this->player.Tap(Target::At(PlaceOf(label))); }

    /// Every control that the game shows can be pressed beside the panel.
    void ExpectNoControlCovered() {
        this->player.Wait(0.5F);
        for (const SceneObject* object : Sight::ActiveObjects()) {
            // Objects that cannot be pressed get no place and are skipped, so the panel may lie
            // over mere decoration.
            const auto place = HitTester::IsPressable(*object) ? Sight::PlaceOf(*object) : std::nullopt;
            if (place) {
                EXPECT_FALSE(Service<ImmediateGui>().Covers(*place)) << object->Path();
            }
        }
    }
};

using HomeDebuggerTest = InTestBuild<HomeTest>;
using RaidDebuggerTest = InTestBuild<RaidTest>;

// Adds up the copies over all cards, since the test cannot know which cards a pack will hold.
int SpareCopies() {
    int copies = 0;
    for (const auto& [id, card] : GameData::HeroCardData()) copies += card.cardNum;
    return copies;
}

TEST_F(HomeDebuggerTest, GrantsGoldBricksCardsAndTrophies) {
    StartHome();
    // Gold is pushed twice to show that grants add up: 2 times 1000 makes the 2000 below.
    for (const char* button : {kGold, kGold, kBricks, kPack, kTrophies}) Push(button);
    EXPECT_EQ(GameData::Gold(), 2000);
    EXPECT_EQ(GameData::Brick(), 1000);
    EXPECT_EQ(SpareCopies(), 30);
    EXPECT_EQ(MainManager::Instance().CanLevelUpCards().size(), 3U);
    EXPECT_EQ(GameData::Trophy(), 50);
    // The second number is read from the arena table, so a change of that threshold does not break
    // the test.
    EXPECT_TRUE(player.Sees(Target::Text(Formatted("50/{}", ExcelConfig::Instance().arena.At(2).score_range))));
}

TEST_F(HomeDebuggerTest, ACollapsedPanelOffersOnlyToOpen) {
    StartHome();
    player.Wait(0.1F);
    // Taken while the panel is open, because the label cannot be found once it is collapsed. The
    // tap on this spot afterwards must grant nothing, which the zero gold below confirms.
    const Vec2 gold = PlaceOf(kGold);
    Push(kCollapse);
    player.Tap(Target::At(gold));
    Push(kExpand);
    Push(kLanguage);
    EXPECT_EQ(GameData::Gold(), 0);
    EXPECT_EQ(FindAll<GameDebugger>().at(0)->Language(), DebugLanguage::English);
}

TEST_F(HomeDebuggerTest, TheSpeedTogglesAndEachSceneBringsItsOwnButtons) {
    StartHome();
    player.Wait(0.1F);
    const Vec2 speed = PlaceOf("游戏速度 1");
    // Three taps take the speed from 1 to 3, back to 1 and to 3 again, so home is left at triple
    // speed.
    for (const float expected : {3.0F, 1.0F, 3.0F}) {
        player.Tap(Target::At(speed));
        EXPECT_EQ(Time::Scale(), expected);
    }
    player.Wait(1);
    player.Tap(Target::Text("Start"));
    // The instance is asked for its round only after IsInitialized holds, as the raid scene is
    // still loading during the first checks.
    player.Until([] { return GameManager::IsInitialized() && GameManager::Instance().CurrentRound() == 1; },
                 "the raid");

    Push("游戏速度 1");
    // The button toggles, so 3 here means that the speed was 1 before the push. Had home's triple
    // speed carried over, the push would have given 1.
    EXPECT_EQ(Time::Scale(), 3) << "the raid began at normal speed";
    Push(kDraw);
    EXPECT_TRUE(GameManager::Instance().IsGameEnd());
}

TEST_F(HomeDebuggerTest, NoButtonOfThePanelCoversAControlOfTheGame) {
    StartHome([] { GameData::AddTrophy(500); });
    ExpectNoControlCovered();
    player.Tap(Target::Text("Cards"));
    ExpectNoControlCovered();
    player.Tap("Deck/Cards/Cell/Card");
    player.Wait(0.5F);
    ExpectNoControlCovered();
}

TEST_F(RaidDebuggerTest, NoButtonOfThePanelCoversAControlOfTheGame) {
    StartRaid({});
    ExpectNoControlCovered();
    Deploy();
    // The second check comes once the doors are on offer, when other controls are on the screen
    // than before the deployment.
    AwaitChoice();
    ExpectNoControlCovered();
}

TEST_F(RaidDebuggerTest, EndsTheMatchInEachWay) {
    const std::pair<const char*, const char*> ends[] = {{kWin, "VICTORY"}, {kLose, "DEFEAT"}, {kDraw, "DRAW"}};
    for (const auto& [button, title] : ends) {
        // A new raid for each button, as the one before has already ended.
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

    // The first push climbs from floor 1 to 2. The second has nowhere to go and must leave the
    // squad on floor 2.
    for (int i = 0; i < 2; ++i) {
        Push(kNextFloor);
        player.Wait(2.5F);
        EXPECT_TRUE(player.Sees(Target::Text("Floor 2/2")));
    }
    // Shows that the floor can still be played after the push that led nowhere.
    Deploy();
    Clear(Room(1));
}

TEST_F(RaidDebuggerTest, AFloorLeftInAFightLeavesItsEnemiesBehind) {
    for (const RoomType type : {RoomType::Battle, RoomType::Cash}) {
        // The high health keeps the enemies alive, so the floor is left in the middle of the
        // fight.
        StartRaid({.enemyHealth = 1000});
        RoomEntity& room = Retype(1, type);
        Deploy({CardIds::kMedic}, 1);
        Enter(room);
        Push(kNextFloor);
        player.Wait(2.5F);

        // The enemies and the camera must both be reset, or the next floor would start with
        // targets from the old one or with the wrong view. Entering a room afterwards shows that
        // it plays on.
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
    // The load of the home scene is started but held back. It is activated only after the restart,
    // when it must no longer have any effect.
    const SceneLoad home = Match().LoadSceneAsync();
    Push(kRestart);
    home.Activate();
    player.Until(Target::Text("Floor 1/2"));
    // Leaves time for the dropped home scene to appear, should it still do so.
    player.Wait(3);

    EXPECT_EQ(Scenes::ActiveName(), SceneNames::kRaid);
    EXPECT_FALSE(Match().IsGameEnd());
    EXPECT_EQ(Match().CurrentRound(), 1);
}

}  // namespace
