#pragma once

#include <optional>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/ui/Align.h"

/// An object's rectangle on a canvas, in canvas units. Its anchors are fractions of the parent's rectangle; its pivot,
/// a fraction of its own, lies at the object's position. Moving the object moves the rectangle, so tweens just work.
class UiRect : public Component {
public:
    bool ignoresLayout = false;  ///< A layout on the parent leaves it alone.
    float grow = 0;              ///< Above 0, it takes this share of the length that its row or column has to spare.

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    /// The pivot's distance from the anchors.
    Vec2 AnchoredPosition() const;
    Vec2 Size() const { return size_; }
    float Width() const { return size_.x; }
    float Height() const { return size_.y; }

    UiRect& SetAnchors(Vec2 min, Vec2 max);
    UiRect& SetPivot(Vec2 pivot);
    UiRect& SetAnchoredPosition(Vec2 position);
    UiRect& SetSizeDelta(Vec2 delta);
    UiRect& SetSize(Vec2 size) { return SetSizeDelta(size - AnchorBox().Size()); }
    UiRect& SetLength(Axis axis, float length);
    UiRect& SetHeight(float height) { return SetLength(kVertical, height); }
    /// Takes the length that its content needs, unless the parent's layout decides that length.
    void FitLength(Axis axis, float length);

    /// Pins its own `corner` at `offset` from the same corner of the parent: `Place(Align::kTop, {0, -20}, size)`.
    UiRect& Place(Vec2 corner, Vec2 offset, Vec2 size);
    /// Follows the parent, or the part of it between two anchors, less the insets.
    UiRect& Stretch(Insets insets = {}, Vec2 min = Align::kBottomLeft, Vec2 max = Align::kTopRight);

    /// In the object's own space.
    Rect LocalRect() const { return {-pivot_ * size_, (1.0F - pivot_) * size_}; }
    /// The pixels that bound it; empty when it is on no canvas or behind the camera.
    Rect ScreenRect() const;
    /// The point of the object's own space that is seen at a pixel, if any is.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override { DisturbParentLayout(); }
    void OnHierarchyChanged() override;

private:
    Rect AnchorBox() const;
    Vec2 AnchorPoint() const;
    bool WasMovedDirectly() const { return Vec2(Object().LocalPosition()) != placedAt_; }
    UiRect& Refresh() { return SetAnchoredPosition(AnchoredPosition()); }
    void NotifyResized();
    void DisturbParentLayout() const;

    Vec2 anchorMin_ = Align::kCenter;
    Vec2 anchorMax_ = Align::kCenter;
    Vec2 pivot_ = Align::kCenter;
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100};

    // As last worked out.
    Vec2 size_ = sizeDelta_;
    Rect localRect_ = LocalRect();
    Vec2 anchorPoint_{};
    Vec2 placedAt_{};
};
