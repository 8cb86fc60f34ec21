#include "game/ui/collection/GridLayoutGroupReverse.h"

void GridLayoutGroupReverse::ArrangeVertically() {
    const int count = ChildCount();
    const int firstLead = count - LeadCount();
    for (int i = 0; i < count; ++i) PlaceInCell(*Children()[count - 1 - i], i < firstLead ? CellOf(i) : LeadCell(i));
}

/// How many of the last placements each start a line of their own, so that none of a fixed number of lines is empty.
int GridLayoutGroupReverse::LeadCount() const {
    const auto fixedLines = startAxis == kHorizontal ? GridConstraint::FixedRowCount : GridConstraint::FixedColumnCount;
    const int count = ChildCount();
    const int perLine = CellsPerMainAxis();
    if (constraint != fixedLines || count <= constraintCount || perLine <= 1) return 0;

    const int emptyLines = constraintCount - (count + perLine - 1) / perLine;
    if (emptyLines <= 0) return 0;
    return emptyLines + emptyLines / (perLine - 1) + (count % perLine == 1 ? 1 : 0);
}

Vec2i GridLayoutGroupReverse::LeadCell(int placement) const {
    const int line = placement - ChildCount() + constraintCount;
    return startAxis == kHorizontal ? Vec2i(0, line) : Vec2i(line, 0);
}
