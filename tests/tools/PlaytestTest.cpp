/*
 * Plays small scripts against a canvas built in code and checks what they press, print or throw.
 * The fixture's Run method parses the text and runs it through one Driver shared by the whole
 * test, so the world, the held pointer and the clock carry over from one Run to the next. Buttons
 * append their object names to a common list, which shows what presses landed and in what order.
 * The tests after the script ones call Playtest itself, handing it options, a frame rate and a
 * function that plays.
 */
#include "playtest/Playtest.h"

#include <sstream>

#include "app/CommandLine.h"
#include "content/units/Figures.h"
#include "engine/core/Screen.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/GuiComponent.h"
#include "engine/render/ImmediateGui.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/data/ConstData.h"
#include "playtest/PlaytestFailure.h"
#include "playtest/Script.h"
#include "support/EngineTest.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Notes how long it was held and where it was dropped.
struct Crate : Component, PressHandler, DragHandler {
    // Game time of the press; the release subtracts it, so the hold is measured in the same clock
    // that scripts wait on.
    float pressedAt = 0;
    float heldFor = 0;
    Ref<SceneObject> droppedOn;

    void OnPointerDown(const PointerEvent&) override { pressedAt = Time::Now(); }
    void OnPointerUp(const PointerEvent&) override { heldFor = Time::Now() - pressedAt; }
    void OnDragEnd(const PointerEvent& event) override { droppedOn = event.target; }
};

// One button covers the whole screen, so a press anywhere lands on it. The result of Button is
// added as a number, true counting as one click.
struct DebugButton : GuiComponent {
    int clicks = 0;

    void OnGui(ImmediateGui& gui) override { clicks += gui.Button({0, 0, Screen::Size().x, Screen::Size().y}, "All"); }
};

class ScriptTest : public EngineTest {
protected:
    ScriptTest() {
        Service<Input>();
        canvas.Add<UiRaycaster>();
        canvas.Add<Canvas>();
    }

    // The offset is taken from the parent's centre. Boxes are 200 high, so two boxes of one parent
    // whose offsets differ by 480 vertically leave each other uncovered.
    static SceneObject& AddBox(SceneObject& parent, const std::string& name, Vec2 offset = {}) {
        SceneObject& box = parent.AddChild(name);
        box.Add<UiRect>().Place(Align::kCenter, offset, {400, 200});
        return box;
    }

    SceneObject& AddButton(const std::string& name, const std::string& label, Vec2 offset = {}) {
        SceneObject& button = AddBox(canvas, name, offset);
        // Records the object's name rather than its label, so buttons with equal labels can be
        // told apart. The name is captured by value because the handler outlives this call.
        button.Add<Button>().onClick.Add([this, name] { clicked.push_back(name); });
        AddBox(button, "Label").Add<Text>().SetText(label);
        return button;
    }

    /// Returns what the script printed.
    std::string Run(const std::string& script) {
        std::istringstream text(script);
        std::ostringstream out;
        // One frame passes before the text is parsed, so even a script that is refused moves the
        // world on.
        Step();
        Script(text).Run(driver, out);
        return out.str();
    }

    SceneObject& canvas = SceneObject::Create("Canvas");
    Driver driver;
    std::vector<std::string> clicked;
};

TEST_F(ScriptTest, ATargetIsAPathsEndAVisibleTextOrAPoint) {
    // QuickStart also ends in the letters "Start", yet `tap Start` must pick the other button: the
    // end of a path is compared by whole names.
    AddButton("QuickStart", "Later", {0, -480});
    AddButton("Start", "<size=60>Go</size> now", {0, 480});
    // The quoted text matches although the label holds size markup, and the comment, blank line,
    // indent and carriage return are passed over. The point 0.5,0.25 lies a quarter of the height
    // below the centre, which is where the offset of -480 puts QuickStart.
    Run("# a comment\n\ntap Start\ntap Canvas/QuickStart\n  tap \"Go now\"\r\ntap 0.5,0.25");
    EXPECT_THAT(clicked, ElementsAre("Start", "QuickStart", "Start", "QuickStart"));
}

TEST_F(ScriptTest, ACoveredButtonStaysUnpressedAndTheDumpSaysSo) {
    AddButton("Under", "OK");
    // Added after Under and at the same place, so it takes the pointer there. It has no text and
    // no button, hence no line in the dump.
    AddBox(canvas, "Backdrop").Add<Text>().blocksPointer = true;
    AddButton("Over", "OK", {0, 480});
    AddButton("Hidden", "No").SetActive(false);
    AddButton("Away", "No", {5000, 0});
    // Two labels read OK, and the quoted tap has to reach Over, since the first tap at Under
    // presses nothing. Hidden is inactive and Away lies off the screen, so neither is listed.
    // Over's 0.750 is the centre, 0.5, plus 480 of a canvas 1920 high.
    EXPECT_EQ(Run("tap Under\ntap \"OK\"\ndump"),
              "press  0.500,0.500  Canvas/Under (covered)\n"
              "text   0.500,0.500  Canvas/Under/Label  \"OK\"\n"
              "press  0.500,0.750  Canvas/Over\n"
              "text   0.500,0.750  Canvas/Over/Label  \"OK\"\n\n");
    EXPECT_THAT(clicked, ElementsAre("Over"));
}

TEST_F(ScriptTest, ThingsInTheWorldAreHeldAndDragged) {
    SceneObject::Create("Camera").Add<Camera>();
    SceneObject& box = SceneObject::Create("Crate").SetPosition({-2, 0, 20});
    // The collider sits three units below the object's position and is one unit wide, so a press
    // aimed at the position itself would miss it.
    box.Add<BoxCollider>(Vec3(1), Vec3(0, -3, 0));
    Crate& crate = box.Add<Crate>();
    SceneObject& bin = AddButton("Bin", "Throw away", {0, 480});

    Run("hold Crate 2");
    EXPECT_NEAR(crate.heldFor, 2, kFrame / 2);
    // The quoted words belong to the button's Label child, yet the drop is reported on the button.
    Run("drag Crate \"Throw away\"");
    EXPECT_EQ(crate.droppedOn, Ref(bin));

    crate.droppedOn = nullptr;
    // The press is left open when this script ends, and the next script releases it. Until then no
    // drop may be reported.
    Run("press Crate\nmove Bin");
    EXPECT_FALSE(crate.droppedOn);
    Run("release");
    EXPECT_EQ(crate.droppedOn, Ref(bin));
}

TEST_F(ScriptTest, TypingReachesAField) {
    // Stays inactive until the field has its label, so the field does not come alive without one.
    SceneObject& box = AddBox(canvas, "Name").SetActive(false);
    auto& field = box.Add<TextField>();
    field.label = AddBox(box, "Label").Add<Text>();
    box.SetActive(true);
    // The script sees the escapes \b and \n. "Ann Lex" loses its x to the backspace, gains an e,
    // and the newline ends the editing.
    Run("tap Name\ntype Ann Lex\\be\\n");
    EXPECT_EQ(field.GetText(), "Ann Lee");
    EXPECT_FALSE(field.IsEditing());
}

TEST_F(ScriptTest, AnImmediateModeButtonTakesThePressFromThePageBelow) {
    AddButton("Start", "Go");
    const DebugButton& panel = SceneObject::Create("Debug").Add<DebugButton>();
    Run("wait 0.1\ntap Start");
    EXPECT_EQ(panel.clicks, 1);
    EXPECT_TRUE(clicked.empty());
}

TEST_F(ScriptTest, UntilWaitsForItsTargetButNotForEver) {
    SceneObject& late = AddButton("Late", "Here").SetActive(false);
    // Reveals the button at three seconds. The first tap comes earlier and must fail at once
    // instead of waiting for it.
    driver.onFrame.Add([&] { late.SetActive(Time::Now() >= 3); });
    EXPECT_THAT([&] { Run("tap Late"); }, ThrowsMessage<PlaytestFailure>(HasSubstr("Late is not on the screen")));
    Run("until \"Here\"");
    EXPECT_NEAR(Time::Now(), 3, 2 * kFrame);

    Time::SetScale(0);
    EXPECT_THAT([&] { Run("wait 1\nuntil Never"); },
                ThrowsMessage<PlaytestFailure>(HasSubstr("line 2 (until Never): no progress in 120 s")));
}

TEST_F(ScriptTest, AFaultyLineIsNamedBeforeAnythingRuns) {
    AddButton("Start", "Go");
    // Each faulty line follows a valid tap. If lines were run as they were read, Start would be
    // clicked before the error; the empty list at the end rules that out.
    for (const std::string line : {"jump", "wait", "wait -1", "wait nan", "wait 1 2", "tap", "tap \"Go", "tap 2,0.5",
                                   "hold Start", "drag Start", "press", "release 1", "type", "shot", "dump all"}) {
        EXPECT_THAT([&] { Run("tap Start\n" + line); }, ThrowsMessage<UsageError>(HasSubstr("line 2 (" + line + ")")));
    }
    EXPECT_TRUE(clicked.empty());
}

TEST(PlaytestTest, ALoggedErrorEndsTheRunWithSeedFrameAndCauseEvenWithTheLogOff) {
    // Switched off to show that an error reaches the failure's message without being written to
    // the log.
    Log::SetEnabled(false);
    const auto player = [](Driver& driver) {
        driver.Step();
        Log::Error("the roof fell in");
        driver.Wait(10);
    };
    EXPECT_THAT([&] { Playtest({.seed = 7}, Driver::kUsualFrameRate, player); },
                ThrowsMessage<PlaytestFailure>(AllOf(HasSubstr("seed 7, frame 3"), HasSubstr("the roof fell in"))));
}

}  // namespace

TEST(PlaytestTest, TheLineupsStandEverySoldierOnEitherSide) {
    for (const char* scene : {"Lineup", "LineupBack"}) {
        // Counted inside the run through a reference and compared after Playtest returns. Each
        // soldier stands twice, so there are 2 * SoldierCount() figures and half of them must
        // carry the keyword.
        int redFigures = 0;
        const auto look = [&](Driver& driver) {
            driver.Step();
            for (const auto figure : FindAll<Animator>()) {
                const auto renderer = figure->Object().GetInChildren<MeshRenderer>();
                redFigures += renderer->OwnMaterial().IsKeywordEnabled(ConstData::MaterialKeyWords[1]) ? 1 : 0;
            }
            EXPECT_EQ(FindAll<Animator>().size(), 2U * SoldierCount()) << scene;
        };
        Playtest({.scene = scene}, Driver::kUsualFrameRate, look);
        EXPECT_EQ(redFigures, SoldierCount()) << scene;
    }
}
