#pragma once

#include "engine/ui/layout/Layout.h"

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Children in cells of one size. Cells are counted as (column, row) from the start corner.
class GridLayout : public Layout {
public:
    Vec2 cellSize{100};
    Vec2 spacing{};
    GridCorner startCorner = GridCorner::UpperLeft;
    Axis startAxis = kHorizontal;  ///< The way that the first cells run.
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    bool DecidesLength(const UiRect& /*child*/, Axis /*axis*/) const override { return true; }

protected:
    float ContentLength(Axis axis) const override;
    void ArrangeHorizontally() override;  ///< Gives each child the cell size.
    void ArrangeVertically() override;    ///< Puts each child in its cell.

    int CellsPerMainAxis() const { return Capacity()[startAxis]; }
    Vec2i CellOf(int index) const;
    void PlaceInCell(UiRect& child, Vec2i cell) const;

private:
    Vec2i Capacity() const;
    Vec2i LinesNeeded() const;
    /// The cells that the children are aligned and mirrored in: a flexible grid counts no more lines than fit.
    Vec2i UsedCells() const;
    float Span(Axis axis, int cells) const;
    int CellsThatFit(Axis axis) const;
    int LinesFor(int cellsPerLine) const { return std::max((ChildCount() + cellsPerLine - 1) / cellsPerLine, 1); }
};
