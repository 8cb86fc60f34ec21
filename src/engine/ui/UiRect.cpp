/*
 * Works out a rectangle from the parent's rectangle, the anchors, the pivot and the size delta.
 * The setters end in `SetAnchoredPosition`, directly or through `Refresh`, which moves the object
 * and works out the size. If the local rectangle changed, the child rectangles refresh in turn,
 * the object's elements hear of it and the parent's layout is marked.
 */
#include "engine/ui/UiRect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"

namespace {

template <class T>
Ref<T> OnParentOf(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    return parent ? parent->Get<T>() : nullptr;
}

}  // namespace

Vec2 UiRect::AnchoredPosition() const {
    // A tween that moved the object wins over the stored value: with the anchor point at 50 and
    // the object now at 80, the answer is 30.
    return WasMovedDirectly() ? Vec2(Object().LocalPosition()) - anchorPoint_ : anchoredPosition_;
}

UiRect& UiRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    return Refresh();
}

UiRect& UiRect::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    return Refresh();
}

UiRect& UiRect::SetSizeDelta(Vec2 delta) {
    sizeDelta_ = delta;
    return Refresh();
}

UiRect& UiRect::SetLength(Axis axis, float length) {
    // The delta is what the anchors do not supply: a length of 120 in an anchor box of 200 is
    // stored as -80.
    sizeDelta_[axis] = length - AnchorBox().Size()[axis];
    return Refresh();
}

void UiRect::FitLength(Axis axis, float length) {
    const Ref<Layout> layout = OnParentOf<Layout>(Object());
    // A length that the parent's layout decides is left alone, or the two would keep overruling
    // each other.
    if (ignoresLayout || !layout || !layout->DecidesLength(*this, axis)) SetLength(axis, length);
}

UiRect& UiRect::SetAnchoredPosition(Vec2 position) {
    anchoredPosition_ = position;
    anchorPoint_ = AnchorPoint();
    placedAt_ = anchorPoint_ + position;
    // `placedAt_` is new by now, so this asks whether the object still has to move there. Its
    // depth is kept.
    if (WasMovedDirectly()) Object().SetLocalPosition({placedAt_, Object().LocalPosition().z});

    size_ = AnchorBox().Size() + sizeDelta_;
    // The exchange stores the new rectangle and yields the old one. A mere move changes neither
    // corner in local space, so it disturbs nobody.
    if (std::exchange(localRect_, LocalRect()) != LocalRect()) NotifyResized();
    return *this;
}

UiRect& UiRect::Place(Vec2 corner, Vec2 offset, Vec2 size) {
    anchorMin_ = anchorMax_ = pivot_ = corner;
    sizeDelta_ = size;
    return SetAnchoredPosition(offset);
}

UiRect& UiRect::Stretch(Insets insets, Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    sizeDelta_ = -insets.Total();
    // With a parent 300 wide, insets of 10 and 30 and a central pivot, the delta is -40 and the
    // position 10 - 20 = -10. The pivot lands at 140 and the width is 260, so it spans 10 to 270.
    return SetAnchoredPosition(Vec2(insets.left, insets.bottom) + sizeDelta_ * pivot_);
}

Rect UiRect::ScreenRect() const {
    const std::optional<CanvasPlacement> placement = CanvasPlacement::Of(Object());
    return placement ? placement->ScreenBounds(LocalRect()) : Rect{};
}

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 screenPoint) const {
    const std::optional<CanvasPlacement> placement = CanvasPlacement::Of(Object());
    return placement ? placement->ScreenToLocal(screenPoint) : std::nullopt;
}

bool UiRect::ContainsScreenPoint(Vec2 screenPoint) const {
    const std::optional<Vec2> point = ScreenToLocal(screenPoint);
    return point && LocalRect().Contains(*point);
}

void UiRect::OnEnable() {
    Refresh();
    DisturbParentLayout();
}

void UiRect::OnHierarchyChanged() {
    Refresh();
}

Rect UiRect::AnchorBox() const {
    const Ref<UiRect> parent = OnParentOf<UiRect>(Object());
    // Without a parent rectangle the box is empty, and the size delta alone is the size.
    const Rect whole = parent ? parent->LocalRect() : Rect{};
    return {whole.min + whole.Size() * anchorMin_, whole.min + whole.Size() * anchorMax_};
}

Vec2 UiRect::AnchorPoint() const {
    const Rect box = AnchorBox();
    return box.min + box.Size() * pivot_;
}

void UiRect::NotifyResized() {
    for (SceneObject& child : Object().Children()) {
        if (const Ref<UiRect> rect = child.Get<UiRect>()) rect->Refresh();
    }
    Object().ForEach<UiElement>([](UiElement& element) { element.OnResized(); });
    DisturbParentLayout();
}

void UiRect::DisturbParentLayout() const {
    if (ignoresLayout) return;
    if (const Ref<Layout> layout = OnParentOf<Layout>(Object())) layout->MarkDirty();
}
