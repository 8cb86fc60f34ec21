#pragma once

#include "engine/ui/UiElement.h"

/// Something that a canvas paints in its object's rectangle, in front of its parent and its earlier siblings.
class Graphic : public UiElement {
public:
    Color color = kWhite;
    /// Makes the rectangle take the pointer, as a popup's backdrop must. An object with a handler takes it anyway.
    bool blocksPointer = false;

    /// Whether some of it is on the screen and neither faded out nor clipped away. It may still be covered.
    bool IsVisible() const;

    /// In the object's own space; `tint` comes from the groups and buttons above.
    virtual void Paint(DrawList& list, Color tint) = 0;
    /// All that `Paint` may touch.
    virtual Rect PaintedArea() const { return GetRect().LocalRect(); }
};
