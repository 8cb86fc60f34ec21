/*
 * Builds a showcase scene with the widgets of the kit and works it through a simulated player.
 * SetUp registers and loads the scene; its builders fill the references to the soldier, gold,
 * popup and field that the test reads later. Button handlers change those same objects, so a press
 * can be judged by its effect. The whole run is repeated for three screen shapes.
 */
#include "content/units/Figures.h"
#include "content/widgets/Kit.h"
#include "engine/core/Screen.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/TextField.h"
#include "game/data/CardIds.h"
#include "playtest/Driver.h"
#include "support/EngineTest.h"

namespace {

/// A lit room with a figure in it, under a page with each widget of the kit.
class WidgetKit : public EngineTest, public testing::WithParamInterface<Vec2i> {
protected:
    void SetUp() override {
        // The size is set before the scene loads, so that the pages are built for the screen under
        // test.
        Screen::SetSize(GetParam());
        Scenes::Register({"Showcase", [this](SceneObject& scene) {
                              BuildRoom(scene);
                              SceneObject& canvas = PageCanvas(scene);
                              AddPage(canvas, "Page", [this](SceneObject& root) { BuildPage(root); });
                              AddPage(
                                  canvas, "Popup", [this](SceneObject& root) { BuildPopup(root); }, Starts::Hidden);
                          }});
        Scenes::Load("Showcase");
        player.Wait(0.5F);
    }

    void BuildRoom(SceneObject& scene) {
        scene.AddChild("Camera", {0, 20, -24}).LookAt({0, -3, 0}).Add<Camera>().fieldOfView = 50;
        MeshBuilder room;
        room.Paint(Hex(0xE8DCC0))
            .Box({0, -0.5F, 0}, {16, 1, 12}, 0.2F)
            .Paint(kWhite)
            .Box({0, 1.5F, 6}, {16, 3, 1}, 0.2F);
        AddModel(scene, "Room", room.Build());
        soldier = AddSoldierFigure(scene.AddChild("Soldier").SetRotation(Yaw(150)), CardIds::kGunner).animator;
    }

    void BuildPage(SceneObject& root) {
        auto& top = Row(Panel(root, "Top", DockTop(150, 20, 20)), 40);
        gold = Counter(top, "Gold", Icons::kGold);
        Bar(top, "Progress", Sized(400, 60)).slider.SetValue(0.6F);
        Button& settings = IconButton(top, "Settings", Icons::kGear, Sized(120, 120));
        // The popup is looked up when the button is pressed, not when it is built: BuildPopup
        // fills the reference only after this page exists.
        settings.onClick.Add([this] { popup->SetActive(true); });
        Badge(settings, "News", "2", Around(Align::kTopRight, {-8, -8}, {56, 56}));

        const auto [view, list] = ScrollList(Panel(root, "List", DockBottom(520, 240, 20)), "Scroll", Inset(24));
        for (int i = 1; i <= 10; ++i) Label(Plate(list, "Entry", Sized(0, 120)), "Name", "Entry " + std::to_string(i));

        auto& bottom = Row(Node(root, "Bottom", DockBottom(200, 20, 20)));
        const PriceButtonParts buy = PriceButton(bottom, "Buy", "Recruit", Icons::kCoin, Growing(180));
        // The new amount is the trace that a press leaves, which the test looks for both when the
        // button should answer and when it should not.
        buy.button.onClick.Add([this] { gold->SetText("1280"); });
        TextButton(bottom, "Run", "Battle", Growing(180)).onClick.Add([this] { soldier->SetTrigger("Run"); });
    }

    void BuildPopup(SceneObject& root) {
        popup = root;
        const PopupParts frame = PopupFrame(root, "Settings 设置", {900, 700});
        Label(frame.body, "Words", "A line long enough to be <color=#FFD94A>broken</color> in two.", DockTop(200),
              Theme::Wrapped(52));
        field = Well(frame.body, "Field", DockBottom(130, 60, 40)).Object().Add<TextField>();
        field->label = Label(*field, "Text", "");
        frame.close.onClick.Add(&frame.hide, &FeedbackPlayer::Play);
        // Closing takes two steps: the button plays the hiding feedback, and only its completion
        // switches the popup off.
        frame.hide.onComplete.Add([this] { popup->SetActive(false); });
    }

    Driver player;
    Ref<Animator> soldier;
    Ref<Text> gold;
    Ref<SceneObject> popup;
    Ref<TextField> field;
};

TEST_P(WidgetKit, EveryWidgetAnswersThePointer) {
    player.Tap(Target::Text("Recruit"));
    player.Tap(Target::Text("Battle"));
    EXPECT_TRUE(player.Sees(Target::Text("1280")));
    // Gives the animator time to take up the trigger before its clip is read.
    player.Wait(0.3F);
    EXPECT_EQ(soldier->CurrentClip(), "Run");

    // Entry 6 starts outside the list's window, which shows that the list is clipped. Dragging
    // Entry 3 up to the progress bar then has to scroll Entry 1 out at the top.
    EXPECT_FALSE(player.Sees(Target::Text("Entry 6")));
    player.Drag(Target::Text("Entry 3"), "Progress");
    player.Wait(1);
    EXPECT_FALSE(player.Sees(Target::Text("Entry 1")));

    player.Tap("Settings");
    player.Wait(0.4F);
    player.Tap("Field");
    player.Type("Ada");
    EXPECT_EQ(field->GetText(), "Ada");
    // The first press already left 1280 here. Without this reset, a press that got through the
    // dimming would change nothing and go unnoticed.
    gold->SetText("0");
    player.Tap(Target::Text("Recruit"));
    EXPECT_EQ(gold->GetText(), "0") << "the dimming stops presses";

    player.Tap("Close");
    // The popup stays active until its hiding feedback has finished, so the check has to wait.
    player.Wait(0.3F);
    EXPECT_FALSE(popup->IsActive());
}

// The width alone names each case, as in Width540, so a further screen needs a width not yet used:
// googletest demands unique names.
INSTANTIATE_TEST_SUITE_P(Screens, WidgetKit, testing::Values(Vec2i(540, 960), Vec2i(1080, 2520), Vec2i(1536, 2048)),
                         [](const auto& screen) { return "Width" + std::to_string(screen.param.x); });

}  // namespace
