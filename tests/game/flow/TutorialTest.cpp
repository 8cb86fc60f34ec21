/*
 * Plays the tutorial as a new player would and checks that it leads through its steps, points at
 * the right places and never leaves the player stuck. The fixture's PlayUntil lets a bot move
 * until a condition holds, and most tests use it to reach a given line before they do something
 * unusual by hand. Progress is read from two sides: the text on the screen, and the steps written
 * to the analytics log in the save folder. The log grows over several starts on one save, so tests
 * that start again see the steps of earlier runs too.
 */
#include <regex>
#include "engine/host/Screenshot.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Files.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/LoopNodeEntity.h"
#include "game/board/NodeEntity.h"
#include "game/board/NodeManager.h"
#include "game/data/CardIds.h"
#include "game/data/GameData.h"
#include "game/floor/DoorEntity_Trigger.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/RoomEntity.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GuideCues.h"
#include "game/flow/GuideManager.h"
#include "game/flow/SceneNames.h"
#include "game/ui/hud/View_GamePage.h"
#include "game/ui/trophy/View_TrophyPopup.h"
#include "game/ui/tutorial/View_TutorialPage.h"
#include "playtest/bot/Campaign.h"
#include "playtest/bot/ChoiceWatch.h"
#include "playtest/bot/SensiblePlayer.h"
#include "support/GameTest.h"
#include "vantor/pages/UIManager.h"

namespace {

using Texts = std::vector<std::string>;

// The full list in playing order, 6 + 6 + 8 + 2 + 2 = 24 entries such as "Floor1_Prepare:step_1".
// A step added to the tutorial needs its group's count raised here.
Texts EveryStep() {
    Texts steps;
    for (const auto& [group, count] : {std::pair{"Floor1_Prepare", 6},
                                       {"Floor1_Battle", 6},
                                       {"Floor2_Prepare", 8},
                                       {"Floor3_Battle", 2},
                                       {"Upgrade", 2}}) {
        for (int step = 1; step <= count; ++step) steps.push_back(fmt::format("{}:step_{}", group, step));
    }
    return steps;
}

// An empty slot gives an empty reference, while a slot number beyond the board throws.
Ref<NodeEntity> CardIn(int slot) {
    return NodeManager::Instance().LoopNodes.at(slot)->BuildingEntity;
}

/// A new player, and the sensible bot to play for them.
class TutorialTest : public GameTest {
protected:
    /// As analytics heard them, in all runs on this save.
    Texts Steps() const {
        // Compiled once, since Steps is called again and again while a test plays. The one group
        // keeps the part that EveryStep lists, and a step number is a single digit, so a group
        // with ten steps would need a wider pattern.
        static const std::regex kEvent("guide:BuildingLv_\\d+:guide_(\\w+:step_\\d):total_playtime\t");
        const std::string log = ReadFile(options.saveDir / "analytics.log");
        // The 1 picks the captured group in place of the whole match. The strings are copied into
        // the result before the log goes out of scope.
        return {std::sregex_token_iterator(log.begin(), log.end(), kEvent, 1), std::sregex_token_iterator()};
    }

    // The condition is asked before each move of the bot, so it may also do things itself, such as
    // wait or collect lines, and several tests rely on that. A failure here ends only this
    // function: the calling test goes on with its next line.
    void PlayUntil(const std::function<bool()>& done) {
        MatchWatch watch;
        SensiblePlayer bot(player);
        while (!done()) {
            watch.Look();
            if (watch.IdleSeconds() > Driver::kPatience) FAIL() << "A dead end after " << Steps().back();
            bot.Move(watch.IdleSeconds());
        }
    }

    void PlayUntilItSays(const std::string& text) {
        PlayUntil([&] { return player.Sees(Target::Text(text)); });
    }

    void PlayUntilHome() {
        PlayUntil([] { return Scenes::ActiveName() == SceneNames::kHome; });
    }

    // The dimming stands for the whole overlay: while it is visible, a tutorial step is on.
    bool IsGuided() const { return player.Sees("Tutorial/Dimming"); }

    // The test's own instance, used just for the wording of the lines, so that a changed text
    // needs no change here.
    const GuideManager lines{};
};

struct Device {
    const char* name;
    Vec2i screen;
    int framesPerSecond;
};

class TutorialOnDevice : public TutorialTest, public testing::WithParamInterface<Device> {};

// Plays from the first start to the end of the upgrade tutorial, then goes on with a campaign on
// the same save to see that no step comes back. Screen and frame rate are set before Start, so the
// whole run uses them.
TEST_P(TutorialOnDevice, ANewcomerIsLedThroughEveryStepToAWinAndNeverAgain) {
    options.size = GetParam().screen;
    player = Driver(GetParam().framesPerSecond);
    Start();
    Texts heard;
    bool wasShownTheCards = false;
    PlayUntil([&] {
        // A newcomer does not think of the cards until the commander does.
        if (Scenes::ActiveName() == SceneNames::kHome) player.Wait(1);
        // Remembered once seen, because the line is gone again by the time the test checks for it.
        wasShownTheCards = wasShownTheCards || player.Sees(Target::Text(lines.dialogue_main_1));
        // The end is looked for only while no dialogue is open, so a last spoken line is still
        // heard.
        if (!player.Sees("Tutorial/Dialogue")) return GameData::IsGuideFinished(GuideType::Upgrade);
        player.Wait(1.5F);
        const auto page = Vantor::UIManager::GetPage<View_TutorialPage>();
        if (page->IsWaitDialogue) heard.push_back(page->m_txtGuideDialogue->GetText());
        // Gives the turn back to the bot, whose next move has to dismiss the line. A line still
        // waiting on the next pass would be noted twice and fail the comparison below.
        return false;
    });
    // Only spoken dialogue is collected, so lines shown on the plate, such as dialogue_1_3, are
    // not in this list. Order and repeats count.
    EXPECT_EQ(heard, (Texts{lines.dialogue_1_1, lines.dialogue_1_2, lines.dialogue_1_6, lines.dialogue_1_8,
                            lines.dialogue_2_1, lines.dialogue_2_4, lines.dialogue_2_6, lines.dialogue_3_1}));
    EXPECT_EQ(Steps(), EveryStep());
    EXPECT_GT(GameData::Trophy(), 0);
    EXPECT_TRUE(wasShownTheCards);

    player.Step();
    Start();
    Campaign().Play(player);
    player.Wait(5);
    // The log still holds the first run's steps, so an equal list means that the second run added
    // none.
    EXPECT_EQ(Steps(), EveryStep());
}

INSTANTIATE_TEST_SUITE_P(, TutorialOnDevice,
                         testing::Values(Device{"Tablet", {1536, 2048}, 30}, Device{"Phone", {540, 960}, 60},
                                         Device{"TallPhone", {1080, 2520}, 144}),
                         [](const auto& device) { return device.param.name; });

class TutorialOnTallScreen : public TutorialTest, public testing::WithParamInterface<Vec2i> {};

/// The middle of each card on the board, and half the distance between two slots across and along it, on the screen.
std::pair<std::vector<Vec2>, Vec2> CardsOnScreen() {
    const Camera& camera = *Camera::Main();
    const auto& slots = NodeManager::Instance().LoopNodes;
    const auto onScreen = [&](const SceneObject& object) { return Vec2(camera.WorldToScreenPoint(object.Position())); };
    std::vector<Vec2> cards;
    for (const auto& slot : slots) {
        if (slot->BuildingEntity) cards.push_back(onScreen(slot->Object()));
    }
    const Vec2 first = onScreen(slots[0]->Object());
    const float across = Distance(first, onScreen(slots[1]->Object()));
    // Slot 1 is the neighbour of slot 0 across and slot 4 the one along, which holds for a board
    // four slots wide. With slots 100 pixels apart both ways, the result is (50, 50).
    return {cards, Vec2(across, Distance(first, onScreen(slots[4]->Object()))) / 2.0F};
}

// The line of a step that is about the board, as the recruit step's, lies clear of every card on it.
TEST_P(TutorialOnTallScreen, TheLineOfAdviceCoversNoCardOnTheBoard) {
    options.size = GetParam();
    Start();
    int linesSeen = 0;
    PlayUntil([&] {
        // Outside the prepare phase there is nothing to measure, and the run ends there once the
        // squad is on the third floor, index 2. IsInitialized comes first because the condition is
        // also asked before the match scene has its manager.
        if (!GameManager::IsInitialized() || GameManager::Instance().CurrentPhase() != GamePhase::Prepare) {
            return GameManager::IsInitialized() && BuildingManager::Instance().currentFloorIndex > 1;
        }
        const auto page = Vantor::UIManager::GetPage<View_TutorialPage>();
        if (!page->m_guideTxtLine->IsActiveInHierarchy()) return false;
        ++linesSeen;
        const Rect plate = page->m_txtGuideLine->Object().Parent()->Get<UiRect>()->ScreenRect();
        const auto [cards, halfSlot] = CardsOnScreen();
        for (const Vec2& card : cards) {
            // A card is taken to fill 80% of its slot: with half a slot of 50 pixels, the
            // footprint reaches 40 to each side of the middle.
            const Rect footprint{card - halfSlot * 0.8F, card + halfSlot * 0.8F};
            EXPECT_FALSE(plate.Overlaps(footprint)) << page->m_txtGuideLine->GetText() << " covers a card";
        }
        return false;
    });
    // Without this the test would pass even if no line had ever been shown.
    EXPECT_GT(linesSeen, 0);
}

INSTANTIATE_TEST_SUITE_P(, TutorialOnTallScreen, testing::Values(Vec2i(540, 960), Vec2i(540, 1170), Vec2i(540, 1260)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

// Copies the save folder as each step is logged, then starts the game from every copy and plays
// until a battle begins.
TEST_F(TutorialTest, ClosingTheGameAtAnyStepLeavesItPlayable) {
    const TemporaryFolder copies;
    const auto copyAt = [&](std::size_t step) { return copies.Path() / std::to_string(step); };
    std::size_t copied = 0;
    Start();
    PlayUntil([&] {
        // One move can log more than one step, so this catches up until there is a copy for each.
        // Copy 0 belongs to the first step.
        while (copied < Steps().size()) {
            // The store may still be writing, and a folder copied in the middle of that could hold
            // half a save.
            Service<SaveStore>().WaitForCopy();
            std::filesystem::copy(options.saveDir, copyAt(copied++));
        }
        return copied == EveryStep().size();
    });

    for (std::size_t step = 0; step < copied; ++step) {
        SCOPED_TRACE(EveryStep()[step]);
        options.saveDir = copyAt(step);
        Start();
        PlayUntil(
            [] { return GameManager::IsInitialized() && GameManager::Instance().CurrentPhase() == GamePhase::Battle; });
    }
    // The save folder in use lies inside the temporary one, so the world is restarted before that
    // is removed.
    RestartWorld();
}

TEST_F(TutorialTest, ACardThatMissesItsMergeComesBack) {
    Start();
    PlayUntilItSays(lines.dialogue_2_3);
    // Kept to compare by identity: the same card has to come back, not just another of its kind.
    const auto shield = CardIn(11);
    // Slot 5 holds another card and must keep it, as the checks below show.
    for (const char* wrongSlot : {"Slot0", "Slot5"}) {
        player.Drag("Slot11", wrongSlot);
        EXPECT_EQ(CardIn(11), shield);
        EXPECT_EQ(CardIn(10)->CardId(), CardIds::kShield);
        EXPECT_EQ(CardIn(5)->CardId(), CardIds::kAssault);
    }
    // Selling is refused too, since the step still needs this card for its merge.
    player.Drag("Slot11", "Sell");
    EXPECT_EQ(CardIn(11), shield);

    player.Drag("Slot11", "Slot10");
    player.Until(Target::Text(lines.dialogue_2_4));
}

TEST_F(TutorialTest, ABondThatCanNoLongerBeMadeIsSkipped) {
    Start();
    PlayUntilItSays(lines.dialogue_2_5);
    const auto merged = CardIn(10);
    // This move is undone, whereas the one to slot 5 below is kept, although the same line is on
    // the screen.
    player.Drag("Slot10", "Slot0");
    EXPECT_EQ(CardIn(10), merged);

    player.Drag("Slot10", "Slot5");
    EXPECT_EQ(CardIn(5), merged) << "the watched slot gives nothing back";
    EXPECT_TRUE(player.Sees(Target::Text(lines.dialogue_2_5)));

    // This second move out of slot 10 is kept as well, and the tutorial then goes on to
    // dialogue_2_7 instead of waiting for the bond.
    player.Drag("Slot10", "Slot3");
    player.Wait(1);
    EXPECT_TRUE(player.Sees(Target::Text(lines.dialogue_2_7)));
}

class TutorialFingerOnScreen : public TutorialTest, public testing::WithParamInterface<Vec2i> {};

// Once the view of the choice has come to rest, the finger and its hole stand upright on the middle of the room that
// the tutorial asks for, whole in the safe area, and a tap in the hole takes that room.
TEST_P(TutorialFingerOnScreen, PointsUprightAtEachRoomOnOfferWhereATapTakesIt) {
    options.size = GetParam();
    Start();
    // The lines come in the order in which the tutorial says them, each with the index of the room
    // it asks for. One run serves all three, as taking a room leads on to the next.
    for (const auto& [line, room] :
         {std::pair{&lines.dialogue_1_5, 1}, {&lines.dialogue_1_7, 2}, {&lines.dialogue_1_9, 3}}) {
        PlayUntilItSays(*line);
        player.Wait(ChoiceWatch::kSettleSeconds);
        const auto page = Vantor::UIManager::GetPage<View_TutorialPage>();
        const SceneObject& finger = *page->m_guideFingers;
        const UiRect& hole = page->GetTutorialMask().maskImage->GetRect();
        // The room's place in the world, projected by the camera, is the measure for the finger,
        // the hole and the tap.
        const Vec3 middle =
            Camera::Main()->WorldToScreenPoint(BuildingManager::Instance().currentFloor->rooms.at(room)->Position());
        // The finger may be off by less than a pixel from the room, but has to share the hole's
        // position exactly.
        EXPECT_LT(Distance(Vec2(finger.Position()), Vec2(middle)), 1) << "room " << room;
        EXPECT_EQ(finger.Position(), hole.Object().Position()) << "room " << room;
        // A default Quat is no rotation at all, so the finger does not lean with the view.
        EXPECT_EQ(finger.Rotation(), Quat()) << "room " << room;
        EXPECT_TRUE(Screen::SafeArea().Contains(hole.ScreenRect())) << "the hole over room " << room;
        for (const auto glove : finger.GetAllInChildren<Image>())
            EXPECT_TRUE(Screen::SafeArea().Contains(glove->GetRect().ScreenRect())) << "the hand over room " << room;

        const FloorEntity_New& floor = *BuildingManager::Instance().currentFloor;
        const int left = floor.ActiveRoomIndex;
        player.Tap(Target::At(Vec2(middle)));
        // Waits for a change to any room, so that entering a wrong one shows up in the next check
        // and not as a timeout.
        player.Until([&] { return floor.ActiveRoomIndex != left; }, "the squad to enter a room");
        EXPECT_EQ(floor.ActiveRoomIndex, room);
    }
}

INSTANTIATE_TEST_SUITE_P(, TutorialFingerOnScreen,
                         testing::Values(Vec2i{540, 960}, Vec2i{720, 1560}, Vec2i{1080, 2520}, Vec2i{1536, 2048}),
                         [](const auto& screen) { return fmt::format("{}x{}", screen.param.x, screen.param.y); });

TEST_F(TutorialTest, TheSafeRoomAnswersInItsHoleAfterTheWindowChangesShape) {
    Start();
    PlayUntilItSays(lines.dialogue_1_7);
    // The window changes while the step is already up, so finger and hole have to be placed anew
    // for the wider shape.
    Screen::SetSize({1536, 2048});
    player.Wait(1);
    EXPECT_NEAR(Vantor::UIManager::Instance().Get<UiRect>()->Height(), 1920, 1);

    player.Tap("Tutorial/Finger");
    // A room that has been taken is no longer on offer, so this proves that the tap reached room 2
    // through the hole.
    EXPECT_FALSE(GuideCues::IsOnOffer(2));
}

TEST_F(TutorialTest, APlayerWhoRunsAheadIsNotCalledBack) {
    Start();
    PlayUntilItSays(lines.dialogue_1_6);
    player.Wait(0.2F);  // A line ignores a tap in its first moment.
    player.Tap("0.5,0.5");
    player.Wait(0.25F);
    // Takes room 3 before the tutorial has asked for it. The next step must then be the second
    // floor's first line and not a call back to this one.
    player.Tap(Target::At(GuideCues::RoomPlace(3)));
    player.Until([&] { return IsGuided(); }, "the next step");
    player.Wait(0.5F);
    EXPECT_TRUE(player.Sees(Target::Text(lines.dialogue_2_1)));
    PlayUntilHome();
    EXPECT_TRUE(GameData::IsGuideFinished(GuideType::Level1));
}

TEST_F(TutorialTest, ARecruitThatCannotBePaidForIsSkipped) {
    Start();
    PlayUntilItSays(lines.dialogue_1_3);
    View_GamePage& hud = *Vantor::UIManager::GetPage<View_GamePage>();
    player.Tap("Tutorial/Finger");
    // Spends all the coins left after the first recruit, so the next one cannot be bought and the
    // tutorial has to move on by itself.
    hud.ConsumeCoin(hud.Coin());
    player.Wait(1);
    EXPECT_TRUE(player.Sees(Target::Text(lines.dialogue_1_4)));
}

TEST_F(TutorialTest, TheEndOfTheMatchTakesTheOverlayAway) {
    Start();
    PlayUntilItSays(lines.dialogue_1_5);
    // Ends the match while a step still shows its line, finger and dimming.
    GameManager::Instance().OnLevelFail();
    player.Wait(1);
    EXPECT_FALSE(IsGuided());
    PlayUntilHome();
}

TEST_F(TutorialTest, TheUpgradeTutorialWaitsUntilTheTabBarIsUncovered) {
    Start();
    // Marks the first tutorial as done, so that the second start leads home, where the upgrade
    // tutorial belongs.
    GameData::FinishGuide(GuideType::Level1);
    player.Step();
    Start();
    PlayUntilHome();
    player.Wait(2);
    // The popup has to be open before the tutorial is set off. The three seconds that follow show
    // that it holds back for as long as the tab bar is covered.
    Vantor::UIManager::ShowPage<View_TrophyPopup>();
    GuideManager::Instance().InitGuide_Upgrade();
    player.Wait(3);
    EXPECT_FALSE(IsGuided());

    player.Tap(Vantor::UIManager::GetPage<View_TrophyPopup>()->closeBtn->Path());
    player.Until(Target::Text(lines.dialogue_main_1));
    player.Tap("Tutorial/Finger");
    player.Wait(1);
    EXPECT_FALSE(IsGuided());
    // The list is exact: both steps are logged once, and neither the wait nor the skipped first
    // tutorial adds another.
    EXPECT_THAT(Steps(), testing::ElementsAre("Upgrade:step_1", "Upgrade:step_2"));
}

class TutorialWithSeed : public GameTest, public testing::WithParamInterface<std::uint32_t> {};

TEST_P(TutorialWithSeed, ARandomPlayerGetsThroughTheFirstMatch) {
    // The same seed drives the game and the random player, so a failing run can be repeated by its
    // number.
    options.seed = GetParam();
    Start();
    Campaign{.player = PlayerKind::Random, .seed = GetParam()}.Play(player);
    // A match raises the level by one however it ends, so 2 means that one match was played
    // through, won or not.
    EXPECT_EQ(GameData::PlayLevel(), 2);
}

// Range leaves out its end, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(, TutorialWithSeed, testing::Range(1U, 7U), testing::PrintToStringParamName());

}  // namespace
