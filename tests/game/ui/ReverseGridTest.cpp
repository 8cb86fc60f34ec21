/*
 * Checks in which cell a reversed grid layout puts each of its children. Each row of a table gives
 * the grid's settings and the expected cells; the test builds such a grid, lets one step lay it
 * out and turns the positions back into column and row digits. The last child belongs in the
 * starting corner and the first one furthest along.
 */
#include "engine/ui/CanvasTest.h"
#include "game/ui/collection/GridLayoutGroupReverse.h"

namespace {

struct Case {
    const char* what;
    GridConstraint constraint;
    int constraintCount;
    Axis startAxis;
    GridCorner startCorner;
    const char* cells;  ///< Column and row of each child, from the first.
};

using ReverseGridTest = CanvasTest;

TEST_F(ReverseGridTest, TheLastChildTakesTheFirstCellAndNoFixedLineStaysEmpty) {
    using enum GridConstraint;
    // In "four columns, downwards" six children fill the columns with 2, 2, 1 and 1. Filling each
    // column with two would use up the children after three columns and leave the fourth empty.
    const Case cases[] = {
        {"two columns", FixedColumnCount, 2, kHorizontal, GridCorner::UpperLeft, "02 11 01 10 00 "},
        {"two columns from the lower right", FixedColumnCount, 2, kHorizontal, GridCorner::LowerRight,
         "10 01 11 02 12 "},
        {"one column", FixedColumnCount, 1, kHorizontal, GridCorner::UpperLeft, "02 01 00 "},
        {"four rows", FixedRowCount, 4, kHorizontal, GridCorner::UpperLeft, "03 02 01 10 00 "},
        {"four rows from the upper right", FixedRowCount, 4, kHorizontal, GridCorner::UpperRight, "13 12 11 00 10 "},
        {"four columns, downwards", FixedColumnCount, 4, kVertical, GridCorner::UpperLeft, "30 20 11 10 01 00 "},
        {"a cell to a row", FixedRowCount, 4, kHorizontal, GridCorner::UpperLeft, "02 01 00 "},
    };
    for (const Case& each : cases) {
        auto& grid = Box(*canvas, {500, 500}).Add<GridLayoutGroupReverse>();
        grid.constraint = each.constraint;
        grid.constraintCount = each.constraintCount;
        grid.startAxis = each.startAxis;
        grid.startCorner = each.startCorner;
        grid.childAlignment = Align::kTopLeft;
        // One child is made for each space, so the space at the end of each string is needed: "02
        // 01 00 " makes three.
        for (auto n = std::ranges::count(std::string_view(each.cells), ' '); n > 0; --n) Box(grid.Object(), {});
        Step();

        std::string cells;
        for (const SceneObject& child : grid.Object().Children()) {
            // Rows run downwards with negative offsets, hence the absolute value; two cell heights
            // down gives row 2.
            const Vec2i cell = glm::abs(RectOf(child).AnchoredPosition()) / grid.cellSize;
            cells += fmt::format("{}{} ", cell.x, cell.y);
        }
        EXPECT_EQ(cells, each.cells) << each.what;
    }
}

}  // namespace
