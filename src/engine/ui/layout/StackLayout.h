#pragma once

#include "engine/ui/layout/Layout.h"

/// Children one after another along an axis, each at its own size unless its `UiRect::grow` says otherwise.
class StackLayout : public Layout {
public:
    explicit StackLayout(Axis axis) : axis_(axis) {}

    float spacing = 0;
    bool stretchAcross = false;  ///< Every child is as wide as the column, or as tall as the row.

    bool DecidesLength(const UiRect& child, Axis axis) const override;

protected:
    float ContentLength(Axis axis) const override;
    void ArrangeHorizontally() override { Arrange(kHorizontal); }
    void ArrangeVertically() override { Arrange(kVertical); }

private:
    void Arrange(Axis axis) { axis == axis_ ? ArrangeAlong() : ArrangeAcross(axis); }
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis axis_;
};

/// From left to right.
class RowLayout : public StackLayout {
public:
    RowLayout() : StackLayout(kHorizontal) {}
};

/// From top to bottom.
class ColumnLayout : public StackLayout {
public:
    ColumnLayout() : StackLayout(kVertical) {}
};
