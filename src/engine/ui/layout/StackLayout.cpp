/*
 * Lines children up along one axis and aligns each on its own across it. Along the axis, room to
 * spare is shared among the children that grow.
 */
#include "engine/ui/layout/StackLayout.h"

bool StackLayout::DecidesLength(const UiRect& child, Axis axis) const {
    // A stack that follows its content decides no lengths on that axis, as they would depend on
    // its own.
    return !Fits(axis) && (axis == axis_ ? child.grow > 0 : stretchAcross);
}

float StackLayout::ContentLength(Axis axis) const {
    float sum = spacing * static_cast<float>(std::max(ChildCount() - 1, 0));
    float longest = 0;
    for (const UiRect* child : Children()) {
        // A length that the stack decides counts as 0, though its gap still counts.
        const float length = DecidesLength(*child, axis) ? 0 : child->Size()[axis];
        sum += length;
        longest = std::max(longest, length);
    }
    return axis == axis_ ? sum : longest;
}

void StackLayout::ArrangeAlong() {
    float shares = 0;
    for (const UiRect* child : Children()) shares += DecidesLength(*child, axis_) ? child->grow : 0;
    const float fixed = ContentLength(axis_);
    // With 200 inside and 100 fixed, grow values of 1 and 3 receive 25 and 75. With no room left
    // they receive 0, never less.
    const float spare = shares > 0 ? std::max(InnerLength(axis_) - fixed, 0.0F) : 0;

    float offset = StartOffset(axis_, fixed + spare);
    for (UiRect* child : Children()) {
        const float length = DecidesLength(*child, axis_) ? spare * child->grow / shares : child->Size()[axis_];
        PlaceChild(*child, axis_, offset, length);
        offset += length + spacing;
    }
}

void StackLayout::ArrangeAcross(Axis axis) {
    for (UiRect* child : Children()) {
        const float length = DecidesLength(*child, axis) ? InnerLength(axis) : child->Size()[axis];
        PlaceChild(*child, axis, StartOffset(axis, length), length);
    }
}
