/*
 * Crowds twelve units together and paints their overhead widgets at three screen sizes. The
 * fixture sets up camera and units once; the test then repaints for each size and compares the
 * painted bounds of the widgets pair by pair, as well as the height of the health numbers.
 */
#include "content/cameras/Lens.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/Text.h"
#include "game/battle/components/HealthbarBehaviour.h"
#include "game/data/CardIds.h"
#include "game/ui/overhead/UI_RoleLevel.h"
#include "support/BattleTest.h"

namespace {

/// A page's smallest text, in units of a page laid out for 1080 by 1920.
constexpr float kSmallestText = 30;

/// Twelve soldiers in a huddle two apart, six of a side, every one hurt, seen as the raid's camera sees a room.
class UnitOverheadTest : public BattleTest {
protected:
    UnitOverheadTest() {
        SceneObject& eye = SceneObject::Create("Camera");
        const Quat facing = Euler(50, 0, 0);
        // Stepping back from the point along the view direction keeps (0, 2, 0) in the middle of
        // the picture.
        eye.SetPosition(Vec3(0, 2, 0) - facing * kForward * Lens::DistanceFor(36)).SetRotation(facing);
        eye.Add<Camera>().fieldOfView = Lens::kFieldOfView;
        for (int i = 0; i < 12; ++i) {
            const Faction side = i % 2 == 0 ? Faction::Player : Faction::Enemy;
            // Four columns by three rows, centred on the origin: unit 0 stands at (-3, 0, -2) and
            // unit 11 at (3, 0, 2). As a row has an even number of units, each column belongs to
            // one side.
            const int column = i % 4;
            const int row = i / 4;
            const Vec3 place{static_cast<float>(column) * 2 - 3, 0, static_cast<float>(row) * 2 - 2};
            RoleEntity& unit = Dummy(Row(CardIds::kAssault), side, place, {.level = 1 + i % 2});
            unit.ui_RoleLevel->Show(unit.level, side == Faction::Enemy);
            Hit(unit, 10);
            crowd.push_back(unit);
        }
        RunFor(1);
    }

    static const Canvas& WidgetsOf(const RoleEntity& unit) { return *unit.Object().Find("UiNodeRole")->Get<Canvas>(); }
    /// The screen height of the letters of a health number, in pixels.
    static float NumberHeight(const RoleEntity& unit) {
        const Text& number = *unit.Object().GetInChildren<HealthbarBehaviour>()->healthText;
        // A square of one unit, carried through the label's placement, gives the pixels per unit
        // of text. It reads the state kept for painting, so the canvases are painted before this
        // is asked.
        const Rect unitSquare = PaintStateOf(number.Object())->placement.ScreenBounds({{}, {1, 1}});
        return number.style.size * number.GetLayout().Scale() * unitSquare.Size().y;
    }

    std::vector<Ref<RoleEntity>> crowd;
};

TEST_F(UnitOverheadTest, InACrowdOfTwelveNoUnitsWidgetsCoverAnothersAndTheirNumbersAreAsLargeAsAPagesText) {
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(720, 1560), Vec2i(1536, 2048)}) {
        Screen::SetSize(size);
        RunFor(1);
        DrawList picture;
        picture.Reset(Screen::Size(), Camera::Main()->View().WorldToClip());
        PaintCanvases(picture);
        // The tighter side decides the scale of a page. At 720 by 1560 that is the width, 720 /
        // 1080 = 0.667, so a number must be at least 30 * 0.667 - 0.5 = 19.5 pixels high.
        const float pagePixel = std::min(size.x / 1080.0F, size.y / 1920.0F);
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            const Rect mine = PaintedBounds(WidgetsOf(*crowd[i]));
            ASSERT_FALSE(mine.IsEmpty());
            EXPECT_GE(NumberHeight(*crowd[i]), kSmallestText * pagePixel - 0.5F) << size.x << "x" << size.y;
            // Only earlier units are compared, so each pair is checked once.
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(mine.Overlaps(PaintedBounds(WidgetsOf(*crowd[j]))))
                    << "units " << j << " and " << i << " at " << size.x << "x" << size.y;
            }
        }
    }
    Screen::SetSize(Screen::kDefaultSize);
}

}  // namespace
