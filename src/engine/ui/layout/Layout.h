#pragma once

#include <span>
#include <vector>

#include "engine/ui/UiElement.h"

/// Arranges the active children of its object, once in a frame in which any of them came, went or changed size.
/// It anchors each child to its own top left corner. Call `MarkDirty` after changing a setting at run time.
class Layout : public UiElement {
public:
    Insets padding;
    Vec2 childAlignment = Align::kCenter;  ///< Where the children go when there is room to spare.
    // The rectangle follows its content on these axes.
    bool fitWidth = false;
    bool fitHeight = false;

    /// Brings every layout on or below `root` up to date now, rather than later in the frame.
    static void RebuildNow(const SceneObject& root);
    void MarkDirty();

    virtual bool DecidesLength(const UiRect& child, Axis axis) const = 0;
    void OnResized() override { MarkDirty(); }

protected:
    void OnEnable() override { MarkDirty(); }
    void OnHierarchyChanged() override { MarkDirty(); }

    /// What the children need, without the padding.
    virtual float ContentLength(Axis axis) const = 0;
    // The two steps of a rebuild, in their order.
    virtual void ArrangeHorizontally() = 0;
    virtual void ArrangeVertically() = 0;

    /// Those being arranged, in child order.
    std::span<UiRect* const> Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    bool Fits(Axis axis) const { return axis == kHorizontal ? fitWidth : fitHeight; }
    float InnerLength(Axis axis) const { return GetRect().Size()[axis] - padding.Total()[axis]; }
    /// Where content of that length starts, by padding and alignment. Offsets count from the left or the top edge.
    float StartOffset(Axis axis, float contentLength) const;
    static void PlaceChild(UiRect& child, Axis axis, float offset, float length);

private:
    friend class LayoutQueue;

    void Rebuild();
    void CollectChildren();
    void Fit(Axis axis);

    std::vector<UiRect*> children_;
    bool dirty_ = false;
};
