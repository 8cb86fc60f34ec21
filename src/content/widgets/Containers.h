#pragma once

#include "content/widgets/Basics.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/StackLayout.h"

// These arrange the children of an existing widget.
RowLayout& Row(Holder widget, float spacing = 20, Vec2 align = Align::kCenter, Insets padding = {});
ColumnLayout& Column(Holder widget, float spacing = 20, Vec2 align = Align::kTop, Insets padding = {});
/// Grows downward with its rows.
GridLayout& Grid(Holder widget, int columns, Vec2 cellSize, Vec2 spacing);

struct ScrollListParts {
    ScrollView& view;
    ColumnLayout& list;  ///< Build the entries in this; they are stretched to its width.
};
/// A column that scrolls up and down.
ScrollListParts ScrollList(Holder parent, std::string name, Spot spot, float spacing = 20, Insets padding = {});
