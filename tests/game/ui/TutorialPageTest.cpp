/*
 * Checks the tutorial page's dialogues, holes, pointing finger and timed waits. The fixture lays
 * the overlay above a hotspot named "Game", so a hit on that name at some point means the mask
 * lets the pointer through there. Time is moved by hand with RunFor, and the state is read between
 * the steps.
 */
#include "content/pages/TutorialOverlay.h"
#include "content/widgets/Kit.h"
#include "engine/core/Screen.h"
#include "engine/ui/pointer/HitTester.h"
#include "game/ui/tutorial/TutorialMask.h"
#include "game/ui/tutorial/View_TutorialPage.h"
#include "playtest/Driver.h"
#include "support/EngineTest.h"

namespace {

class TutorialPageTest : public EngineTest {
protected:
    TutorialPageTest() {
        const auto build = [](SceneObject& scene) {
            SceneObject& canvas = PageCanvas(scene);
            Hotspot(canvas, "Game");
            AddTutorialOverlay(canvas, Align::kCenter, 0);
        };
        // The search includes inactive objects, so the page is found even if it starts switched
        // off.
        page = Instantiate(Template("Scene", build)).GetInChildren<View_TutorialPage>(Search::IncludeInactive);
        page->Initialise();
        page->ShowPage();
        RunFor(0.5F);
    }

    static Vec3 Place(float x, float y) { return {Screen::Size() * Vec2(x, y), 0}; }
    // Something has to lie under the point, since the hit is used without a check; the hotspot
    // serves for this where the mask is open.
    static bool IsOpenAt(Vec3 place) { return Service<HitTester>().Topmost(place)->Name() == "Game"; }
    void Tap() { player.Tap("0.5,0.5"); }

    Ref<View_TutorialPage> page;
    Driver player;
};

TEST_F(TutorialPageTest, ADialogueIgnoresATapInItsFirstInstantAndClosesOnTheNext) {
    // Text made of nothing but white space opens no dialogue to wait for.
    page->ShowDialogue(" \n", true);
    EXPECT_FALSE(page->IsWaitDialogue);

    page->ShowDialogue("Listen", true);
    // This tap falls in the same instant as the dialogue and is ignored: five seconds later the
    // page still waits.
    Tap();
    RunFor(5);
    EXPECT_TRUE(page->IsWaitDialogue);
    EXPECT_TRUE(player.Sees(Target::Text("Listen")));

    Tap();
    EXPECT_FALSE(page->IsWaitDialogue);
    // The wait ends with the tap itself, while the text needs a moment more to go.
    RunFor(0.3F);
    EXPECT_FALSE(player.Sees(Target::Text("Listen")));
    EXPECT_TRUE(IsOpenAt(Place(0.5F, 0.5F)));
}

TEST_F(TutorialPageTest, ADialogueOutlivesTheHideThatCameJustBeforeIt) {
    page->ShowDialogue("First", true);
    RunFor(1);
    page->HideAllGuide();
    // A tenth of a second leaves the hide barely begun, and whatever is left of it must not take
    // the second dialogue away.
    RunFor(0.1F);
    page->ShowDialogue("Second", true);
    RunFor(1);
    EXPECT_TRUE(page->IsWaitDialogue);
    EXPECT_TRUE(player.Sees(Target::Text("Second")));
}

TEST_F(TutorialPageTest, ThePointerPassesOnlyThroughTheLastCircleOrFirstRectangle) {
    const Vec3 start = Place(0.2F, 0.5F);
    const Vec3 end = Place(0.8F, 0.5F);
    const Vec3 circle = Place(0.5F, 0.8F);
    const auto open = [&] { return std::array{IsOpenAt(start), IsOpenAt(end), IsOpenAt(circle)}; };

    page->GetTutorialMask().ShowMask2(start, {150, 150});
    page->GetTutorialMask().ShowMask3(end, {150, 150});
    // Of the two rectangles just the first opens a hole; the second stays closed to the pointer.
    EXPECT_THAT(open(), testing::ElementsAre(true, false, false));

    page->ShowFingerAndMask(circle, 300, false);
    // The new circle is now the one opening, and the earlier rectangle no longer lets anything
    // through.
    EXPECT_THAT(open(), testing::ElementsAre(false, false, true));

    page->HideAllGuide();
    page->ShowDialogue("No hole is left open behind this", false);
    EXPECT_THAT(open(), testing::Each(false));
}

TEST_F(TutorialPageTest, HidingResetsTheCircleAndTheFinger) {
    const UiRect& circle = page->GetTutorialMask().maskImage->GetRect();
    const auto pointsUp = [&] { return page->m_guideFingers->Up().y > 0; };

    page->ShowFingerAndMask(Place(0.5F, 0.5F), 300, true);
    EXPECT_EQ(circle.Width(), 300);
    EXPECT_FALSE(pointsUp());

    page->HideAllGuide();
    page->ShowFingerAndMask(Place(0.5F, 0.5F), 0, false);
    // A size of 0 gives the standard width of 120, and the 300 from before the hide does not
    // linger.
    EXPECT_EQ(circle.Width(), 120);
    EXPECT_TRUE(pointsUp());
}

TEST_F(TutorialPageTest, ItsWaitsCountRealTimeAndANewOneReplacesTheOld) {
    // Game time stands still here, so a wait that counted it would never end.
    Time::SetScale(0);
    std::string done;
    page->StartTutorialAutoHide([&] { done += "stale "; });
    page->StartTutorialAutoHide([&] { done += "timeout"; });
    page->StartTutorialWaitClick([&] { done += "stale "; }, 0);
    page->StartTutorialWaitClick([&] { done += "click "; }, 1);
    // This tap comes before the new wait's one second is over and is lost. The replaced wait had
    // no delay, so it would have answered with "stale" if it were still there.
    Tap();
    RunFor(2);
    EXPECT_EQ(done, "");

    Tap();
    RunFor(3);
    // The timeout came between two and five seconds after its start.
    EXPECT_EQ(done, "click timeout");

    page->StartTutorialAutoHide([&] { done += " stopped"; });
    page->StopTutorialAutoHide();
    page->ShowGuideScale();
    // These two runs last 5.9 seconds, longer than the timeout needed above, so the stopped one
    // would have shown itself.
    RunFor(3.9F);
    EXPECT_TRUE(player.Sees("Pinch"));
    RunFor(2);
    EXPECT_FALSE(player.Sees("Pinch"));
    EXPECT_EQ(done, "click timeout");
}

}  // namespace
