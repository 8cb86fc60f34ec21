/*
 * Checks how anchors, the safe area and the column, row and grid layouts turn what was asked for
 * into sizes and positions. The tests build boxes under the fixture's canvas, mostly let Step run
 * a frame so that the layouts arrange them, and compare the result. The screen starts at 540 by
 * 960 pixels and one canvas unit is half a pixel there, so ScreenRect and Position speak in pixels
 * while Size and AnchoredPosition speak in units. Children of a layout are expected at their
 * centres, measured from the parent's top left corner with y negative downwards.
 */
#include "engine/ui/CanvasTest.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/StackLayout.h"

namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, RectanglesFollowTheirAnchorsWhenTheScreenChanges) {
    UiRect& page = RectOf(Box(*canvas, {})).Stretch({10, 20, 30, 40});
    UiRect& corner = RectOf(Box(page.Object(), {})).Place(Align::kTopRight, {-10, -20}, {100, 100});
    // The insets run left, top, right, bottom. To the right, 30 units of inset and 10 of offset
    // make 20 pixels, so 540 becomes 520; at the top, 20 and 20 make 20 pixels, so 960 becomes
    // 940.
    EXPECT_THAT(corner.ScreenRect().max, IsAt(520, 940));

    Screen::SetSize({1080, 2520});
    Step();
    // At 1080 pixels across a unit is one pixel, so only the insets come off: 1080 - 10 - 30 =
    // 1040 and 2520 - 20 - 40 = 2460.
    EXPECT_THAT(page.Size(), IsAt(1040, 2460));
    EXPECT_THAT(corner.Object().Position(), IsAt(1040, 2480));

    Screen::SetSize({1536, 2048});
    canvas->Get<Canvas>()->SetMatch(1);
    // Matching the height gives a scale of 2048 / 1920, which makes the canvas 1440 by 1920 units
    // before the insets. No Step lies between, so Size must already answer for the new match.
    EXPECT_THAT(page.Size(), IsAt(1400, 1860));
}

TEST_F(LayoutTest, MovingTheObjectMovesItsAnchoredPositionAndReparentingKeepsWhatWasAsked) {
    UiRect& rect = RectOf(Box(*canvas, {})).Place(Align::kBottomLeft, {}, {10, 10});
    rect.Object().SetPosition({50, 100, 0});
    rect.SetSize({20, 20});
    // 50 and 100 pixels are 100 and 200 units from the bottom left anchor. The later SetSize must
    // not disturb them.
    EXPECT_THAT(rect.AnchoredPosition(), IsAt(100, 200));

    // With false the anchored numbers survive and the place on the screen may change; with true,
    // further down, the place survives and the numbers may change.
    rect.Object().SetParent(Box(*canvas, {200, 200}), false);
    EXPECT_THAT(rect.AnchoredPosition(), IsAt(100, 200));
    const Vec3 before = rect.Object().Position();
    rect.Object().SetParent(Box(*canvas, {600, 600}), true);
    EXPECT_THAT(rect.Object().Position(), IsAt(before.x, before.y));
}

TEST_F(LayoutTest, APageKeepsInsideTheSafeArea) {
    auto& page = Box(*canvas, {}).Add<SafeAreaFitter>().GetRect();
    // The area is given as its lower left and upper right corners in pixels, not as a corner and a
    // size.
    Screen::SetSafeArea({{0, 20}, {540, 900}});
    Step();
    EXPECT_THAT(page.ScreenRect().min, IsAt(0, 20));
    EXPECT_THAT(page.ScreenRect().max, IsAt(540, 900));
}

TEST_F(LayoutTest, AColumnFollowsChildrenThatHideMoveAndGrow) {
    auto& column = Box(*canvas, {300, 0}).Add<ColumnLayout>();
    column.padding = Insets::All(10);
    column.spacing = 5;
    column.fitHeight = true;
    SceneObject& first = Box(column.Object(), {100, 100});
    SceneObject& second = Box(column.Object(), {100, 50});
    Step();
    // 10 + 100 + 5 + 50 + 10: both paddings, both children and the one gap between them.
    EXPECT_EQ(column.GetRect().Height(), 175);
    // The centre of the second child lies 10 + 100 + 5 + 25 = 140 below the top, and in the middle
    // of the 300 across.
    EXPECT_THAT(RectOf(second).AnchoredPosition(), IsAt(150, -140));

    second.SetSiblingIndex(0);
    Step();
    EXPECT_THAT(RectOf(second).AnchoredPosition(), IsAt(150, -35));
    first.SetActive(false);
    Step();
    // A hidden child takes its gap with it, so only 10 + 50 + 10 is left.
    EXPECT_EQ(column.GetRect().Height(), 70);
    RectOf(second).SetHeight(80);
    // RebuildNow stands in for the Step: the height of 80 + 20 must be there without a frame
    // passing.
    Layout::RebuildNow(column.Object());
    EXPECT_EQ(column.GetRect().Height(), 100);
}

TEST_F(LayoutTest, ARowSharesItsSpareWidthAmongThoseThatGrow) {
    auto& row = Box(*canvas, {1000, 100}).Add<RowLayout>();
    row.stretchAcross = true;
    Box(row.Object(), {100, 10});
    UiRect& wide = RectOf(Box(row.Object(), {}));
    UiRect& narrow = RectOf(Box(row.Object(), {}));
    wide.grow = 2;
    narrow.grow = 1;
    Step();
    // The fixed child leaves 900 of the 1000 units, shared 2 to 1 as 600 and 300. The narrow one
    // therefore starts at 700 and has its centre at 850.
    EXPECT_THAT(wide.Size(), IsAt(600, 100));
    EXPECT_THAT(narrow.AnchoredPosition(), IsAt(850, -50));
}

TEST_F(LayoutTest, NestedLayoutsSettleInOneFrameAroundAWrappingText) {
    auto& outer = Box(*canvas, {300, 0}).Add<ColumnLayout>();
    // The inner column and the text ask for 900, yet the outer column stretches them to its own
    // 300. The text can wrap only once that width has come down, and the heights can add up only
    // after it has wrapped, all within a single Step.
    auto& inner = Box(outer.Object(), {900, 0}).Add<ColumnLayout>();
    outer.fitHeight = outer.stretchAcross = inner.fitHeight = inner.stretchAcross = true;
    auto& contrary = Box(outer.Object(), {}).Add<RowLayout>();
    contrary.fitWidth = true;  // Its parent stretches it too, and must win.
    auto& text = Box(inner.Object(), {900, 0}).Add<Text>();
    text.style.wrap = text.fitHeight = true;
    text.SetText("Clear every room and arrest the leader");
    Step();
    EXPECT_GT(text.GetLayout().LineCount(), 1);
    // Nothing else adds height: there is no padding or spacing, and the empty row is 0 high.
    EXPECT_FLOAT_EQ(outer.GetRect().Height(), text.GetLayout().Size().y);
    EXPECT_EQ(contrary.GetRect().Width(), 300);
}

TEST_F(LayoutTest, AGridFillsItsCellsLineByLine) {
    struct Case {
        GridConstraint constraint;
        Axis axis;
        Vec2 lastOfFive;
        float height;
    };
    for (const Case& c : {
             // Two columns put the fifth child at the start of the third line: 50 across, 2 * 110
             // + 50 = 270 down, in a grid 3 * 100 + 2 * 10 = 320 high. Two rows filled downwards
             // put it at the top of the third column. The flexible grid fits three columns into
             // 320, so the fifth is the second of the second line.
             Case{GridConstraint::FixedColumnCount, kHorizontal, {50, -270}, 320},
             Case{GridConstraint::FixedRowCount, kVertical, {270, -50}, 210},
             Case{GridConstraint::Flexible, kHorizontal, {160, -160}, 210},
         }) {
        auto& grid = Box(*canvas, {320, 0}).Add<GridLayout>();
        grid.spacing = {10, 10};
        grid.childAlignment = Align::kTopLeft;
        grid.fitHeight = true;
        grid.constraint = c.constraint;
        grid.startAxis = c.axis;
        for (int i = 0; i < 5; ++i) Box(grid.Object(), {});
        Step();
        EXPECT_THAT(RectOf(grid.Object().Child(4)).AnchoredPosition(), IsAt(c.lastOfFive.x, c.lastOfFive.y));
        EXPECT_EQ(grid.GetRect().Height(), c.height);
    }
}

/// The column and row of each child, from the first, in a grid of 100-unit cells without spacing.
std::string CellsOf(const GridLayout& grid) {
    std::string cells;
    for (const SceneObject& child : grid.Object().Children()) {
        // Anchored positions are centres, so half a cell leads back to the corner: a child at
        // (150, -50) gives (100, 0) and reads "10". Flooring, unlike truncation, gives -1 to a row
        // just above the grid.
        const Vec2 topLeft = child.Get<UiRect>()->AnchoredPosition() + Vec2(-50, 50);
        cells += fmt::format("{}{} ", FloorToInt(topLeft.x / 100), FloorToInt(-topLeft.y / 100));
    }
    return cells;
}

TEST_F(LayoutTest, AGridMirrorsItsColumnsAndRowsByItsStartCorner) {
    struct Case {
        GridCorner corner;
        const char* cells;
    };
    for (const auto& [corner, cells] : {
             // The corner mirrors where the cells lie, not the order of filling: from the right
             // the first line reads columns 2, 1, 0, and from below the first line is row 1. The
             // short second line starts at the same side as the first.
             Case{GridCorner::UpperLeft, "00 10 20 01 11 "},
             Case{GridCorner::UpperRight, "20 10 00 21 11 "},
             Case{GridCorner::LowerLeft, "01 11 21 00 10 "},
             Case{GridCorner::LowerRight, "21 11 01 20 10 "},
         }) {
        auto& grid = Box(*canvas, {300, 200}).Add<GridLayout>();
        grid.constraint = GridConstraint::FixedColumnCount;
        grid.constraintCount = 3;
        grid.startCorner = corner;
        for (int i = 0; i < 5; ++i) Box(grid.Object(), {});
        Step();
        EXPECT_EQ(CellsOf(grid), cells) << static_cast<int>(corner);
    }
}

TEST_F(LayoutTest, AFlexibleGridCountsOnlyTheRowsThatFitWhenItAlignsAndMirrors) {
    // Three rows are needed and two fit. Mirrored against those two, the first row lies on the bottom line and the
    // third spills over the top.
    auto& grid = Box(*canvas, {300, 200}).Add<GridLayout>();
    grid.childAlignment = Align::kTopLeft;
    grid.startCorner = GridCorner::LowerLeft;
    for (int i = 0; i < 7; ++i) Box(grid.Object(), {});
    Step();
    // With two rows counted, row r lands on 1 - r, so the third becomes -1 and the last entry
    // reads as column 0, row -1.
    EXPECT_EQ(CellsOf(grid), "01 11 21 00 10 20 0-1 ");
}

TEST_F(LayoutTest, NothingIsArrangedInIdleFrames) {
    struct CountingGrid : GridLayout {
        int rebuilds = 0;
        void ArrangeVertically() override {
            ++rebuilds;
            GridLayout::ArrangeVertically();
        }
    };
    auto& grid = Box(*canvas, {500, 500}).Add<CountingGrid>();
    for (int i = 0; i < 20; ++i) Box(grid.Object(), {});
    Step(10);
    // Adding twenty children asks for one arrangement in the first frame, not one for each child,
    // and the following nine frames ask for none.
    EXPECT_EQ(grid.rebuilds, 1);
}

}  // namespace
