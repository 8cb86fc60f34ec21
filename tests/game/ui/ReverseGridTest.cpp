#include "engine/ui/CanvasTest.h"
#include "game/ui/collection/GridLayoutGroupReverse.h"

namespace {

struct Case {
    const char* what;
    GridConstraint constraint;
    int constraintCount;
    Axis startAxis;
    const char* cells;  ///< Column and row of each child, from the first.
};

using ReverseGridTest = CanvasTest;

TEST_F(ReverseGridTest, TheLastChildTakesTheFirstCellAndNoFixedLineStaysEmpty) {
    using enum GridConstraint;
    const Case cases[] = {
        {"two columns", FixedColumnCount, 2, kHorizontal, "02 11 01 10 00 "},
        {"one column", FixedColumnCount, 1, kHorizontal, "02 01 00 "},
        {"four rows", FixedRowCount, 4, kHorizontal, "03 02 01 10 00 "},
        {"four columns, downwards", FixedColumnCount, 4, kVertical, "30 20 11 10 01 00 "},
        {"a cell to a row", FixedRowCount, 4, kHorizontal, "02 01 00 "},
    };
    for (const Case& each : cases) {
        auto& grid = Box(*canvas, {500, 500}).Add<GridLayoutGroupReverse>();
        grid.constraint = each.constraint;
        grid.constraintCount = each.constraintCount;
        grid.startAxis = each.startAxis;
        grid.childAlignment = Align::kTopLeft;
        for (auto n = std::ranges::count(std::string_view(each.cells), ' '); n > 0; --n) Box(grid.Object(), {});
        Step();

        std::string cells;
        for (const SceneObject& child : grid.Object().Children()) {
            const Vec2i cell = glm::abs(RectOf(child).AnchoredPosition()) / grid.cellSize;
            cells += fmt::format("{}{} ", cell.x, cell.y);
        }
        EXPECT_EQ(cells, each.cells) << each.what;
    }
}

}  // namespace
