#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/CanvasStack.h"
#include "engine/ui/CanvasTest.h"
#include "engine/ui/Image.h"

namespace {

constexpr Vec2 kLabelSize{100, 40};

/// A camera 40 above the ground that looks straight down, and labels that float over it.
class WorldCanvasTest : public CanvasTest {
protected:
    WorldCanvasTest() { eye.Add<Camera>(); }

    /// At `height` above the middle of the ground, so that it lies nearer the camera the higher it is.
    static Canvas& Label(float height, bool keepsClear = true) {
        SceneObject& object = SceneObject::Create("Label").SetPosition({0, height, 0});
        auto& label = object.Add<Canvas>(CanvasMode::World);
        label.GetRect().SetSize(kLabelSize);
        label.keepsScreenSize = true;
        label.keepsClear = keepsClear;
        label.scaling = {.mode = CanvasScaling::Mode::Expand};
        Box(object, kLabelSize).Add<Image>();
        return label;
    }

    /// Runs for a while and paints the screen, which is when labels give way.
    void RunAndPaint(float seconds) {
        RunFor(seconds);
        DrawList list;
        list.Reset(Screen::Size(), eye.Get<Camera>()->View().WorldToClip());
        PaintCanvases(list);
    }

    /// Spreads `count` labels in pairs, one a little behind the other, evenly over a disc of ground that grows with
    /// them, seen whole from far enough that they crowd the screen as closely, and gives how many placed rectangles
    /// keeping them clear looked at.
    std::size_t LookupsToKeepClear(int count) {
        constexpr float kGoldenAngle = 2.39996F;  // Radians: the seeds of a sunflower, which lie evenly at any count.
        constexpr Vec3 kBehind{0.5F, 0, 0.4F};    // Less than the labels' size, which is 2 by 0.8.
        const float growth = std::sqrt(static_cast<float>(count) / 50);
        const Quat facing = Euler(50, 0, 0);  // As a raid's camera looks at a room.
        eye.SetRotation(facing).SetPosition(facing * kForward * (-50 * growth));
        std::vector<Ref<SceneObject>> labels;
        for (int i = 0; i < count; ++i) {
            const int pair = i / 2;
            const float radius = 10 * growth * std::sqrt(static_cast<float>(pair * 2) / static_cast<float>(count));
            const float angle = kGoldenAngle * static_cast<float>(pair);
            const Vec3 place = Vec3(std::cos(angle), 0, std::sin(angle)) * radius + (i % 2 == 0 ? Vec3(0) : kBehind);
            SceneObject& object = SceneObject::Create("Label").SetPosition(place).SetLocalScale(0.02F);
            auto& label = object.Add<Canvas>(CanvasMode::World);
            label.GetRect().SetSize(kLabelSize);
            label.keepsClear = true;
            Box(object, kLabelSize).Add<Image>();
            labels.emplace_back(object);
        }
        Service<CanvasStack>().KeepClear();
        for (const Ref<SceneObject> label : labels) label->DestroyNow();
        return Service<CanvasStack>().Lookups();
    }

    SceneObject& eye = SceneObject::Create("Camera").SetPosition({0, 40, 0}).SetRotation(Euler(90, 0, 0));
};

// On a 540 by 960 screen a unit of a page is half a pixel.
TEST_F(WorldCanvasTest, ALabelThatKeepsItsScreenSizeIsAsLargeAsOnAPageHoweverFarTheCameraIs) {
    const Canvas& label = Label(0, false);
    for (const float height : {20.0F, 40.0F, 80.0F}) {
        eye.SetPosition({0, height, 0});
        Step();
        EXPECT_THAT(PaintedBounds(label).Size(), IsAt(kLabelSize.x / 2, kLabelSize.y / 2)) << "from " << height;
    }
}

TEST_F(WorldCanvasTest, FartherLabelsRiseClearOfNearerOnesAndSettleBackWhenTheseHide) {
    Label(2, false);  // In front of all and over them, yet not in their way.
    const Canvas& nearest = Label(1);
    const Canvas& middle = Label(0);
    const Canvas& farthest = Label(-1);
    const Canvas& loose = Label(-2, false);
    const Rect rest = PaintedBounds(nearest);
    RunAndPaint(1);

    const std::array labels{PaintedBounds(nearest), PaintedBounds(middle), PaintedBounds(farthest)};
    EXPECT_EQ(labels[0], rest);
    EXPECT_FALSE(labels[0].Overlaps(labels[1]) || labels[1].Overlaps(labels[2]) || labels[0].Overlaps(labels[2]));
    EXPECT_GT(labels[2].min.y, labels[1].min.y);
    EXPECT_EQ(loose.Lift(), 0) << "a label that does not keep clear stays behind the others";

    nearest.Object().Child(0).Get<Image>()->color.a = 0;
    middle.Object().SetActive(false);
    RunAndPaint(1);
    EXPECT_NEAR(farthest.Lift(), 0, 0.5F);
}

TEST_F(WorldCanvasTest, AScreenCanvasUnderTheWorldIsPaintedBeforeItsLabelsAndAPageAfter) {
    const Canvas& page = SceneObject::Create("Page").Add<Canvas>();
    const Canvas& label = Label(0);
    Canvas& under = SceneObject::Create("Under").Add<Canvas>();
    under.isUnderWorld = true;
    Step();
    const std::span<const Canvas* const> order = Service<CanvasStack>().BackToFront();
    const auto place = [&](const Canvas& canvas) { return std::ranges::find(order, &canvas) - order.begin(); };
    EXPECT_LT(place(under), place(label));
    EXPECT_LT(place(label), place(page));
}

TEST_F(WorldCanvasTest, ALabelGivesWayAsFastAtAnyFrameRate) {
    Canvas& atSixty = Label(0);
    Canvas& atThirty = Label(0);
    for (int frame = 0; frame < 6; ++frame) atSixty.EaseLift(100, 1.0F / 60);
    for (int frame = 0; frame < 3; ++frame) atThirty.EaseLift(100, 1.0F / 30);
    EXPECT_NEAR(atThirty.Lift(), atSixty.Lift(), 0.01F);
    EXPECT_NEAR(atSixty.Lift(), 74, 1) << "most of the way in a tenth of a second";
}

// They are enabled in the opposite order to where they lie in memory, whatever the allocator made of them.
TEST_F(WorldCanvasTest, OfTwoLabelsInOnePlaceTheOneEnabledFirstKeepsItAndTheOtherRises) {
    std::array<Canvas*, 2> labels{&Label(0), &Label(0)};
    for (Canvas* label : labels) label->Object().SetActive(false);
    std::ranges::sort(labels, std::greater());
    for (Canvas* label : labels) label->Object().SetActive(true);
    RunAndPaint(1);

    EXPECT_EQ(labels[0]->Lift(), 0) << "the one enabled first";
    EXPECT_GT(labels[1]->Lift(), kLabelSize.y / 2 - 1) << "the one enabled second, which lies lower in memory";
}

TEST_F(WorldCanvasTest, KeepingACrowdsLabelsClearLooksAtAboutAsMuchForEachOfFourHundredAsForEachOfFifty) {
    const auto fifty = static_cast<double>(LookupsToKeepClear(50));
    const auto fourHundred = static_cast<double>(LookupsToKeepClear(400));
    EXPECT_LT(fourHundred / fifty, 12) << fifty << " and " << fourHundred << " lookups";
}

}  // namespace
