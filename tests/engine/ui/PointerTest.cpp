/*
 * Checks which object a pointer reaches and which events it hears, in which order. Presses, moves
 * and releases go through Input; the objects under the pointer either write what they hear into a
 * Witness or count clicks through a Button. HoleFilter and the switches on clips, groups and
 * raycasters change what can be hit. Pointer positions and added offsets are in screen pixels,
 * while boxes are sized in canvas units of half a pixel.
 */
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasTest.h"
#include "engine/ui/ClipArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/pointer/HitTester.h"

namespace {

/// Writes down every event that it gets.
struct Witness : Component, PressHandler, ClickHandler, EnterHandler, DragHandler {
    std::string heard;

    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnDragBegin(const PointerEvent&) override { heard += "begin "; }
    void OnDrag(const PointerEvent&) override { heard += "drag "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnDragEnd(const PointerEvent&) override { heard += "end "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
};

struct HoleFilter : Component, HitFilter {
    Ref<UiRect> hole;
    // Refusing the hit inside the hole makes the object transparent there, so the pointer finds
    // what lies behind it. The hole must be set before the pointer is used, since each call reads
    // it.
    bool AllowsHit(Vec2 point) const override { return !hole->ContainsScreenPoint(point); }
};

class PointerTest : public CanvasTest {
protected:
    Button& CountingButton(SceneObject& object) {
        auto& button = object.Add<Button>();
        button.onClick.Add([this] { ++clicks; });
        return button;
    }

    int clicks = 0;
};

TEST_F(PointerTest, ATapWithinOneFrameStillGoesDownAndComesUp) {
    const auto& witness = Box(*canvas, {200, 200}).Add<Witness>();
    // Press, move and release are all queued before the first Step. Input has to spread them over
    // frames: the first Step shows the press and the second the release, or whoever polls once a
    // frame would miss the tap.
    Service<Input>().PressPointer(kScreenMiddle);
    // Three pixels are too few to begin a drag, so no begin or drag is heard.
    Service<Input>().MovePointer(kScreenMiddle + 3.0F);
    Service<Input>().ReleasePointer();
    Step();
    EXPECT_TRUE(Service<Input>().PointerPressed());
    Step();
    EXPECT_TRUE(Service<Input>().PointerReleased());
    EXPECT_EQ(witness.heard, "enter down up click exit ");
}

TEST_F(PointerTest, AReleaseDeliversUpClickDragEndAndExit) {
    const auto& witness = Box(*canvas, {400, 400}).Add<Witness>();
    Press(kScreenMiddle);
    // Far enough to begin a drag but still inside the box, which reaches 100 pixels from the
    // middle. Released over the object where it went down, the pointer still clicks, between up
    // and the end of the drag.
    MoveTo(kScreenMiddle + 50.0F);
    Release();
    EXPECT_EQ(witness.heard, "enter down begin drag up click end exit ");
}

TEST_F(PointerTest, ADragStaysWithItsObjectWhileOthersAreEnteredAndLeft) {
    const auto& card = Box(*canvas, {200, 200}).Add<Witness>();
    const auto& bin = Box(*canvas, {200, 200}, {0, -600}).Add<Witness>();
    Press(kScreenMiddle);
    MoveTo(Middle(bin.Object()));
    // Read before the release: the bin is entered while the card still owns the press.
    EXPECT_EQ(bin.heard, "enter ");
    Release();
    // The card hears exit before its drag even begins, and goes on to hear drag, up and end. There
    // is no click, because the release came over another object; the bin never hears down or up.
    EXPECT_EQ(card.heard, "enter down exit begin drag up end ");
    EXPECT_EQ(bin.heard, "enter exit ");
}

TEST_F(PointerTest, AScrollViewThatTakesTheDragCancelsTheClick) {
    auto& view = Box(*canvas, {600, 600}).Add<ScrollView>();
    SceneObject& content = Box(view.Object(), {600, 3000});
    view.content = RectOf(content);
    CountingButton(Box(content, {400, 400}));
    Press(kScreenMiddle);
    // The button reaches 100 pixels from its middle, so the pointer is still over it at the
    // release. Only the view's taking of the drag keeps the click away, and the tap afterwards
    // shows that this does not last.
    MoveTo(kScreenMiddle + Vec2(0, 40), 4);
    Release();
    EXPECT_EQ(clicks, 0);
    Tap(kScreenMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AButtonClicksThroughItsChildrenButNotWhenLeftOrNotInteractable) {
    Button& button = CountingButton(Box(*canvas, {200, 200}));
    // The badge's middle lies 100 pixels to the right and the button ends at 50, so the tap misses
    // the button's own rectangle and can count only by passing from child to parent.
    SceneObject& badge = Box(button.Object(), {100, 100}, {200, 0});
    badge.Add<Image>().blocksPointer = true;
    Tap(Middle(badge));
    EXPECT_EQ(clicks, 1);

    Press(kScreenMiddle);
    MoveTo({10, 10});
    Release();
    button.interactable = false;
    Tap(kScreenMiddle);
    // Still 1: neither the release away from the button nor the tap while it was switched off has
    // counted.
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ABlockerLetsPressesThroughItsHoleOnlyButRawPressesAnywhere) {
    CountingButton(Box(*canvas, {800, 800}));
    // Added after the button, so it lies in front of it and covers the whole screen.
    SceneObject& blocker = Box(*canvas, {1080, 1920});
    blocker.Add<Image>().blocksPointer = true;
    blocker.Add<HoleFilter>().hole = RectOf(Box(*canvas, {100, 100}));
    // Inside the button, which reaches 200 pixels from the middle, but outside the hole, which
    // reaches 25. Input reports the raw press whatever the blocker swallows.
    Press(kScreenMiddle + 100.0F);
    EXPECT_TRUE(Service<Input>().PointerPressed());
    Release();
    EXPECT_EQ(clicks, 0);
    Tap(kScreenMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ClipsGroupsAndASwitchedOffRaycasterPutButtonsOutOfReach) {
    SceneObject& window = Box(*canvas, {200, 200});
    window.Add<ClipArea>();
    CountingButton(Box(window, {800, 800}));
    // The button reaches this far, but the window that clips it ends 50 pixels from the middle.
    Tap(kScreenMiddle + 100.0F);

    auto& group = window.Add<UiGroup>();
    group.takesPointer = false;
    Tap(kScreenMiddle);
    group.takesPointer = true;
    canvas->Get<UiRaycaster>()->SetEnabled(false);
    Tap(kScreenMiddle);
    EXPECT_EQ(clicks, 0);

    // With all switches back, the same tap counts, which shows that the earlier ones failed
    // because of the switches and not for missing the button.
    canvas->Get<UiRaycaster>()->SetEnabled(true);
    Tap(kScreenMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, TheScreenComesBeforeWorldWidgetsAndThoseBeforeColliders) {
    SceneObject::Create("Camera").SetPosition({0, 40, 0}).SetRotation(Euler(90, 0, 0)).Add<Camera>();
    SceneObject& room = SceneObject::Create("Room");
    const auto& witness = room.Add<Witness>();
    room.AddChild("Floor").Add<BoxCollider>(Vec3(20, 1, 20));
    SceneObject::Create("Scenery").SetPosition({0, 10, 0}).Add<BoxCollider>(Vec3(5));

    // The icon lies below the floor as the camera sees it, yet must be found first, because
    // widgets in the world go before colliders. It is 100 * 0.05 = 5 world units wide.
    SceneObject& icon = SceneObject::Create("Icon").SetPosition({0, -5, 0}).SetLocalScale(0.05F);
    icon.Add<Canvas>(CanvasMode::World).GetRect().SetSize({100, 100});
    icon.Add<UiRaycaster>();
    icon.Add<Button>();
    SceneObject& page = Box(*canvas, {50, 50});
    page.Add<Button>();

    auto& tester = Service<HitTester>();
    EXPECT_EQ(tester.PressableAt(kScreenMiddle).Get(), &page);
    EXPECT_EQ(tester.PressableAt(kScreenMiddle + 30.0F).Get(), &icon);
    // The collider belongs to the floor but the handler to its parent, so the search climbs from
    // child to room. The scenery has a collider and no handler, and so is never the answer.
    EXPECT_EQ(tester.PressableAt(kScreenMiddle + 60.0F).Get(), &room);
    EXPECT_FALSE(tester.Topmost({5, 5}));
    Tap(kScreenMiddle + 60.0F);
    EXPECT_EQ(witness.heard, "enter down up click exit ");
}

TEST_F(PointerTest, AListenerMayThrowOrDestroyItsButton) {
    SceneObject& object = Box(*canvas, {200, 200});
    Button& button = object.Add<Button>();
    button.onClick.Add([] { throw std::runtime_error("out of coins"); });
    // This listener must run although the one before it threw, and it destroys the button while
    // the button is still calling its listeners. Neither reference may be used after the tap.
    button.onClick.Add([&] { object.DestroyNow(); });
    Tap(kScreenMiddle);
    EXPECT_TRUE(TakeError("out of coins"));
    EXPECT_EQ(canvas->ChildCount(), 0);
}

}  // namespace
