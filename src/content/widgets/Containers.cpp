/*
 * Adds layout components to existing widgets and builds the scrolling list on top of them. Row and
 * Column share AddStack, since their settings are the same and just the component type differs.
 * ScrollList joins a view to a column that grows with its entries.
 */
#include "content/widgets/Containers.h"

namespace {

template <class Stack>
Stack& AddStack(Holder widget, float spacing, Vec2 align, Insets padding) {
    auto& stack = widget->Add<Stack>();
    stack.spacing = spacing;
    stack.childAlignment = align;
    stack.padding = padding;
    return stack;
}

}  // namespace

RowLayout& Row(Holder widget, float spacing, Vec2 align, Insets padding) {
    return AddStack<RowLayout>(widget, spacing, align, padding);
}

ColumnLayout& Column(Holder widget, float spacing, Vec2 align, Insets padding) {
    return AddStack<ColumnLayout>(widget, spacing, align, padding);
}

GridLayout& Grid(Holder widget, int columns, Vec2 cellSize, Vec2 spacing) {
    auto& grid = widget->Add<GridLayout>();
    // The column count is fixed and rows are added as needed: 7 children in 3 columns make 3 rows,
    // and fitHeight adjusts the height to them.
    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = columns;
    grid.cellSize = cellSize;
    grid.spacing = spacing;
    grid.childAlignment = Align::kTop;
    grid.fitHeight = true;
    return grid;
}

ScrollListParts ScrollList(Holder parent, std::string name, Spot spot, float spacing, Insets padding) {
    auto& view = Node(parent, std::move(name), spot).Add<ScrollView>();
    // The content starts with no height, and fitHeight below lets its entries decide it.
    ColumnLayout& list = Column(Node(view, "Content", DockTop(0)), spacing, Align::kTop, padding);
    list.stretchAcross = true;
    list.fitHeight = true;
    // Put centres the pivot, so it is moved to the top here; otherwise the list would grow both
    // ways from its middle and push its first entries up.
    view.content = list.GetRect().SetPivot(Align::kTop);
    return {view, list};
}
