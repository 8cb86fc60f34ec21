/*
 * Shows the reserve pages one after another and checks their text, timing and effect on the game's
 * time scale. Most tests place a page or cell directly, call it as the game would and let the
 * player wait or tap; the example panels get a canvas of their own. Waits go on while the time
 * scale is 0, which is how the pausing pages can be played through. Many checks sit between two
 * moments of an animation, so a changed duration in a page shifts them.
 */
#include "engine/motion/Animator.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/data/tables/TableSet.h"
#include "game/flow/GameManager.h"
#include "game/ui/collection/UI_CardCatalogInfoCell.h"
#include "game/ui/reserve/View_ComicPage.h"
#include "game/ui/reserve/View_HeartBrokenPage.h"
#include "game/ui/reserve/View_MainBgPage.h"
#include "game/ui/reserve/View_RewardPage2.h"
#include "game/ui/reserve/View_SellPage.h"
#include "support/ReserveTest.h"
#include "vantor/panels/examples/ExamplePanels.h"
#include "vantor/panels/examples/MetaUIController.h"

using testing::ElementsAre;
using Vantor::UIManager;
using ReservePagesTest = ReserveTest;

namespace {

constexpr const char* kAnywhere = "0.5,0.55";

// Adds one for each heart whose filled picture, the second child of its first child, is active.
// Activity in the hierarchy is what counts, so a picture under a switched-off parent adds nothing.
int FullHearts(const SceneObject& root) {
    int full = 0;
    for (const SceneObject& heart : root.Children()) full += heart.Child(0).Child(1).IsActiveInHierarchy();
    return full;
}

}  // namespace

TEST_F(ReservePagesTest, TheComicPausesTheGameAndClosesOnlyOnceItHasPlayed) {
    auto& page = Place<View_ComicPage>();
    // A scale other than 1 tells a page that restores the earlier value from one that merely
    // resets it to normal speed.
    Time::SetScale(2);
    UIManager::ShowPage<View_ComicPage>();
    player.Wait(1);
    // This tap comes while the comic is still playing; the game has to stay paused and the later
    // line must not appear early.
    player.Tap(kAnywhere);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Reads("Squad, move out!"));

    player.Until(Target::Text("Tap to continue"));
    player.Wait(0.5F);
    player.Tap(kAnywhere);
    EXPECT_FALSE(page.IsPageDisplayed());
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(ReservePagesTest, DecliningASaleResumesTheGameEvenAfterTwoShowings) {
    auto& page = Place<View_SellPage>();
    Time::SetScale(2);
    UIManager::ShowPage<View_SellPage>();
    // The second showing finds the scale already at 0. A page that noted the scale again here
    // would later restore 0 instead of 2.
    UIManager::ShowPage<View_SellPage>();
    player.Wait(0.4F);
    EXPECT_EQ(Time::Scale(), 0);
    player.Tap(Target::Text("No"));
    player.Wait(0.3F);
    EXPECT_FALSE(page.IsOpened());
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(ReservePagesTest, TheLosersLastHeartBreaks) {
    // Health goes in as it was before the exchange, and the loser's side ends one lower: with 3
    // against 2, a lost round leaves 2 and 2. At 0 there is no heart left to take, so the count
    // stays 0. A draw changes neither side.
    struct Case {
        int playerHealth;
        Faction loser;
        const char* result;
        int playerLeft, enemyLeft;
    };
    auto& page = Place<View_HeartBrokenPage>();
    for (const Case& exchange : {Case{3, Faction::Enemy, "Round won!", 3, 1},
                                 {3, Faction::Player, "Round lost", 2, 2},
                                 {3, Faction::None, "Draw", 3, 2},
                                 {0, Faction::Player, "Round lost", 0, 2}}) {
        page.ShowHealthProgress(4, exchange.playerHealth, 2, exchange.loser);
        // The three waits add up to 2.9, 4.05 and 5.15 seconds after the start: before the result
        // is checked, with the result up, and after the page has switched itself off.
        player.Wait(2.9F);
        EXPECT_FALSE(Reads("Opponent"));
        player.Wait(1.15F);
        EXPECT_TRUE(Reads(exchange.result));
        EXPECT_EQ(FullHearts(*page.playerHealthRoot), exchange.playerLeft);
        EXPECT_EQ(FullHearts(*page.enemyHealthRoot), exchange.enemyLeft);
        player.Wait(1.1F);
        EXPECT_FALSE(page.Object().IsActive());
    }

    page.ShowHealthProgress(4, 1, 1, Faction::None);
    Match().OnLevelDraw();
    // Longer than the 5.15 seconds after which the earlier showings were gone, yet the page is
    // still up, because the draw came right after a showing had begun.
    player.Wait(6);
    EXPECT_TRUE(page.Object().IsActive());
}

TEST_F(ReservePagesTest, TheSingleRewardCountsItsCopiesFromTheBlueBarIntoTheGreen) {
    constexpr int kCard = 2;
    auto& page = Place<View_RewardPage2>();
    // Fixes the number after the slash at 4, whatever the table holds.
    Service<TableSet>().Card.Data[0].card_cost = 4;
    // Adds the difference, so that the card ends at exactly 5 copies whatever it started with.
    GameData::AddNewCard(kCard, 5 - GameData::HeroCardData().at(kCard).cardNum);

    std::vector<std::string> seen;
    // Notes the text of the bar in use on each frame, but only when it differs from the last
    // entry, so a count that stays up for many frames is listed once.
    player.onFrame.Add([&] {
        const std::string shown = page.animator->CurrentClip() == "Blue" ? "blue " + page.blueText->PlainText()
                                                                         : "green " + page.greenText->PlainText();
        if (seen.empty() || seen.back() != shown) seen.push_back(shown);
    });
    page.Init(kCard, 3);
    // A tap this early neither closes the page nor skips a count, as the full list below shows.
    player.Tap(kAnywhere);
    player.Wait(0.3F);
    player.Wait(2);
    // The copies are already owned when the page opens, so it counts from 5 - 3 = 2 up to 5 and
    // changes bars on reaching 4. The exchange empties the list for the second showing.
    EXPECT_THAT(std::exchange(seen, {}), ElementsAre("blue 2/4", "blue 3/4", "green 4/4", "green 5/4"));

    GameData::AddNewCard(kCard, 3);
    page.Init(kCard, 2);
    player.Wait(2);
    // Now 8 are owned and 2 are new, so the count starts at 6, past the cost, and the blue bar is
    // never used.
    EXPECT_THAT(seen, ElementsAre("green 6/4", "green 7/4", "green 8/4"));
    player.Tap(kAnywhere);
    EXPECT_FALSE(page.IsOpened());
}

TEST_F(ReservePagesTest, OneBackgroundShowsAtATime) {
    auto& page = Place<View_MainBgPage>();
    UIManager::ShowPage<View_MainBgPage>();
    page.RefreshBg(1);
    player.Wait(12);
    EXPECT_TRUE(player.Sees("Violet") && !player.Sees("Blue") && !player.Sees("Teal"));
    page.RefreshBg(3);
    EXPECT_FALSE(player.Sees("Pattern"));
}

TEST_F(ReservePagesTest, ALevelRowShowsItsTextsInEitherLook) {
    auto& row = Place<UI_CardCatalogInfoCell>();
    for (const bool isUnlocked : {false, true}) {
        row.Init(5, "Reloads 10% faster", isUnlocked, isUnlocked);
        player.Wait(0.6F);
        EXPECT_TRUE(Reads("Lv.5") && Reads("Reloads 10% faster"));
        EXPECT_EQ(player.Sees("Locked/Mark"), !isUnlocked);
    }
}

TEST_F(ReservePagesTest, TheExamplePanelsComeFromTheCatalogue) {
    using namespace Vantor::UI;
    StartMatch();
    SceneObject& canvas = SceneObject::Create("Panels");
    canvas.Add<Canvas>();
    canvas.Add<UiRaycaster>();
    UI::nodeUICanvas = canvas;
    UI::Init();
    auto& controller = canvas.Add<MetaUIController>();
    player.Wait(0.2F);

    const auto menu = UIPanelManager::Instance().GetView<View_MetaPanel>();
    // The test connects the start button itself, so the tap below is what opens the loading panel.
    Vantor::Tools::AddButtonEvent(menu->start_button, [&] { controller.OpenLoading({}); });
    player.Tap("View_MetaPanel/Start");
    EXPECT_TRUE(Reads("Loading..."));
    controller.ClearMetaUI();
    EXPECT_FALSE(Reads("Loading...") || Reads("Shop"));
}
