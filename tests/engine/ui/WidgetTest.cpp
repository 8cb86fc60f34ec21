/*
 * Checks widgets that change over time or with input: the scroll view, text field, slider and
 * flying particles. The fixtures build a widget on the canvas, the tests feed it through Input or
 * its own methods, and frames are run where a reaction needs time. Members are initialised before
 * the constructor bodies run, which therefore can attach content and label to a finished widget.
 */
#include "engine/ui/CanvasTest.h"
#include "engine/ui/FlyingParticles.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiGroup.h"

namespace {

class ScrollViewTest : public CanvasTest {
protected:
    ScrollViewTest() {
        view.content = RectOf(Box(view.Object(), {1000, 5000}));
        // Position 1 is the top and 0 the bottom, so Scrolled starts at 0.
        view.SetScrollPosition(1);
    }
    /// In canvas units from the top.
    float Scrolled() const { return (view.content->ScreenRect().max.y - view.GetRect().ScreenRect().max.y) * 2; }

    ScrollView& view = Box(*canvas, {1000, 1000}).Add<ScrollView>();
};

TEST_F(ScrollViewTest, CoastsAfterAFlickButNotAfterAPause) {
    Press(kScreenMiddle);
    MoveTo(kScreenMiddle + Vec2(0, 100), 5);
    RunFor(0.5F);
    Release();
    RunFor(1);
    // 100 pixels of drag are 200 units. The pause before the release has used up the speed, so
    // nothing is added.
    EXPECT_NEAR(Scrolled(), 200, 1);

    Press(kScreenMiddle);
    MoveTo(kScreenMiddle + Vec2(0, 100), 5);
    Release();
    RunFor(0.3F);
    // The two drags alone make 400, so the rest comes from coasting.
    EXPECT_GT(Scrolled(), 700);
    Press(kScreenMiddle);
    // Read after the press, which is what stops the coasting.
    const float caught = Scrolled();
    RunFor(0.3F);
    EXPECT_EQ(Scrolled(), caught);
}

TEST_F(ScrollViewTest, StretchesPastItsEndAndSpringsBack) {
    Press(kScreenMiddle);
    MoveTo(kScreenMiddle - Vec2(0, 200), 5);
    // The pointer went 400 units past the end, but the content follows only part of the way.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
    Release();
    RunFor(1.5F);
    EXPECT_NEAR(Scrolled(), 0, 0.1);
}

TEST_F(ScrollViewTest, FollowsTheWheelAPositionAndShrinkingContent) {
    MoveTo(kScreenMiddle);
    Service<Input>().TurnWheel(-1);
    RunFor(1);
    EXPECT_GT(Scrolled(), 100);
    view.SetScrollPosition(0.25F);
    // The content is 4000 units longer than the view, and 0.25 from the bottom is 0.75 * 4000 =
    // 3000 from the top.
    EXPECT_NEAR(Scrolled(), 3000, 0.1);
    EXPECT_NEAR(view.ScrollPosition(), 0.25, 0.001);
    view.content->SetHeight(300);
    Step();
    // Content shorter than the view has nowhere to scroll, so it goes back to the top.
    EXPECT_NEAR(Scrolled(), 0, 0.1);
}

TEST_F(ScrollViewTest, TextThatIsScrolledAwayOrFadedIsNotVisible) {
    auto& text = Box(view.content->Object(), {300, 60}).Add<Text>();
    text.SetText("Halfway");
    EXPECT_FALSE(text.IsVisible());
    // The text lies in the middle of the content, 2500 units down. At first the view shows 0 to
    // 1000, and now 2000 to 3000.
    view.SetScrollPosition(0.5F);
    EXPECT_TRUE(text.IsVisible());
    canvas->Add<UiGroup>().alpha = 0;
    EXPECT_FALSE(text.IsVisible());
}

class TextFieldTest : public CanvasTest {
protected:
    TextFieldTest() { field.label = Box(field.Object(), {600, 120}).Add<Text>(); }
    void Type(std::string_view text) {
        input.TypeText(text);
        Step();
    }

    Input& input = Service<Input>();
    TextField& field = Box(*canvas, {600, 120}).Add<TextField>();
};

TEST_F(TextFieldTest, EditsAtTheCaretFromAPressOnItUntilAPressElsewhere) {
    field.SetText("楼b");
    Type("ignored");
    // Left of the centred text, so the caret lands before the first character.
    Tap(kScreenMiddle - Vec2(100, 0));
    EXPECT_TRUE(input.WantsText());
    // These are queued for one frame and must be handled in order: "<" goes in front, Right steps
    // over 楼, Backspace removes that whole character, and Delete at the end does nothing.
    input.TypeText("<");
    input.PressKey(Key::Right);
    input.PressKey(Key::Backspace);
    input.PressKey(Key::End);
    input.PressKey(Key::Delete);
    Type("c\n");
    Tap({5, 5});
    Type("ignored");
    // The label shows "<" as typed and not as the start of a tag, and the newline has left no
    // character.
    EXPECT_EQ(field.label->PlainText(), "<bc");
    EXPECT_FALSE(input.WantsText());
}

TEST_F(TextFieldTest, APasteObeysTheCheckAndTheLimit) {
    field.characterLimit = 5;
    // Returning a zero character drops the one typed. Dropped characters do not use up the limit,
    // so five letters still get in.
    field.checkCharacter = [](const std::string&, int, char32_t added) { return added == U'_' ? U'\0' : added; };
    std::string lastChange;
    field.onValueChanged.Add([&](const std::string& text) { lastChange = text; });
    field.BeginEditing();
    Type("a_b_cdefg");
    EXPECT_EQ(lastChange, "abcde");
    field.SetText("ab");
    // The caret cannot stay behind the fifth character of a text that now has two.
    EXPECT_EQ(field.Caret(), 2);
}

using WidgetTest = CanvasTest;

TEST_F(WidgetTest, ASliderShowsItsValueAndTakesThePointerOnlyWhenInteractable) {
    auto& slider = Box(*canvas, {800, 60}).Add<Slider>();
    slider.fill = RectOf(Box(slider.Object(), {})).Stretch();
    slider.SetValue(2.5F);
    Tap(kScreenMiddle);
    // The value above 1 fills the slider and no more. The tap in the middle would have halved it,
    // had the slider been interactable.
    EXPECT_EQ(slider.fill->Width(), 800);
    slider.interactable = true;
    Press(kScreenMiddle);
    MoveTo(kScreenMiddle + Vec2(-100, 300));
    // 100 pixels left of the middle is 400 - 200 = 200 units. The pointer has left the slider
    // upwards by then, but the drag still counts.
    EXPECT_FLOAT_EQ(slider.fill->Width(), 200);
}

TEST_F(WidgetTest, ParticlesArriveOneByOneAndThenStopOnceEvenUndrawn) {
    auto& burst = Box(*canvas, {}).Add<FlyingParticles>();
    std::string heard;
    burst.onArrived.Add([&] { heard += "+"; });
    burst.onStopped.Add([&] { heard += "."; });
    burst.burstCount = 3;
    burst.Play();
    // Stops at the first arrival, which proves that the three do not land in the same frame.
    ASSERT_TRUE(RunUntil([&] { return heard == "+"; }));
    RunFor(2);
    // Nothing is painted in this test, so arriving and stopping must not depend on drawing.
    EXPECT_EQ(heard, "+++.");
}

}  // namespace
