/*
 * Puts children in equal cells, with the numbers of columns and rows worked out from the child
 * count, the constraint and the room inside the padding. The horizontal step only sizes the
 * children. Placing waits for the vertical step, when the grid's own width and height have been
 * fitted, because a flexible grid counts its cells from them.
 */
#include "engine/ui/layout/GridLayout.h"

float GridLayout::ContentLength(Axis axis) const {
    return ChildCount() == 0 ? 0 : Span(axis, LinesNeeded()[axis]);
}

float GridLayout::Span(Axis axis, int cells) const {
    // Three cells of 100 with a spacing of 10 span 320, as no gap follows the last.
    return static_cast<float>(cells) * cellSize[axis] + static_cast<float>(cells - 1) * spacing[axis];
}

void GridLayout::ArrangeHorizontally() {
    for (UiRect* child : Children()) child->SetSize(cellSize);
}

void GridLayout::ArrangeVertically() {
    for (int i = 0; i < ChildCount(); ++i) PlaceInCell(*Children()[i], CellOf(i));
}

Vec2i GridLayout::CellOf(int index) const {
    // With 3 cells per line, child 5 is third in the second line: (2, 1) when rows fill first, (1,
    // 2) when columns do.
    const int along = index % CellsPerMainAxis();
    const int across = index / CellsPerMainAxis();
    return startAxis == kHorizontal ? Vec2i(along, across) : Vec2i(across, along);
}

void GridLayout::PlaceInCell(UiRect& child, Vec2i cell) const {
    const Vec2i used = UsedCells();
    // Of 3 columns, 0 becomes 2. A line beyond those used turns negative and so lands outside the
    // block, past the edge opposite the start corner.
    const Vec2i mirrored = used - 1 - cell;
    if (startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight) cell.x = mirrored.x;
    if (startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight) cell.y = mirrored.y;
    const Vec2 offset = (cellSize + spacing) * Vec2(cell);
    for (const Axis axis : {kHorizontal, kVertical}) {
        PlaceChild(child, axis, StartOffset(axis, Span(axis, used[axis])) + offset[axis], cellSize[axis]);
    }
}

Vec2i GridLayout::Capacity() const {
    const int count = std::max(constraintCount, 1);
    if (constraint == GridConstraint::FixedColumnCount) return {count, LinesFor(count)};
    if (constraint == GridConstraint::FixedRowCount) return {LinesFor(count), count};
    return {CellsThatFit(kHorizontal), CellsThatFit(kVertical)};
}

Vec2i GridLayout::LinesNeeded() const {
    const int along = Clamp(ChildCount(), 1, CellsPerMainAxis());
    const bool crossIsFixed =
        constraint == (startAxis == kHorizontal ? GridConstraint::FixedRowCount : GridConstraint::FixedColumnCount);
    // A fixed count holds even if a line stays empty: 5 children in 4 fixed rows take 2 columns,
    // which fill only 3 rows, yet 4 are counted.
    const int across = crossIsFixed ? std::min(constraintCount, ChildCount()) : LinesFor(along);
    return startAxis == kHorizontal ? Vec2i(along, across) : Vec2i(across, along);
}

Vec2i GridLayout::UsedCells() const {
    Vec2i used = LinesNeeded();
    const Axis across = startAxis == kHorizontal ? kVertical : kHorizontal;
    if (constraint == GridConstraint::Flexible) used[across] = std::min(used[across], Capacity()[across]);
    return used;
}

int GridLayout::CellsThatFit(Axis axis) const {
    constexpr float kRoundingNoise = 0.001F;
    const float pitch = cellSize[axis] + spacing[axis];
    if (pitch <= 0) return std::max(ChildCount(), 1);
    // The last cell needs no gap, so one is added to the room: (320 + 10) / 110 gives 3 cells.
    // Without the noise term, a width a hair short of 320 would give 2.
    return std::max(FloorToInt((InnerLength(axis) + spacing[axis] + kRoundingNoise) / pitch), 1);
}
