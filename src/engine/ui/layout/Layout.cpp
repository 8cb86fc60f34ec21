/*
 * Queues layouts that need arranging and rebuilds them in the frame's layout phase, or at once
 * through `RebuildNow`. The dirty flag keeps a layout from waiting twice. A rebuild settles widths
 * before heights, since a child's height may follow from its width.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

/// The layouts that wait for a rebuild. One that resizes itself or a child puts the layouts concerned back in.
class LayoutQueue {
public:
    LayoutQueue() { World::Current().At(FramePhase::Layout).Add(this, &LayoutQueue::Drain); }

    void Add(Layout& layout) {
        if (!std::exchange(layout.dirty_, true)) waiting_.emplace_back(layout);
    }

    void Drain() {
        // Rebuilds can add more layouts, so this runs until none waits, the last added first.
        while (!waiting_.empty()) {
            Layout* layout = waiting_.back().Get();
            waiting_.pop_back();
            if (!layout) continue;
            // It stays marked meanwhile, so what it does to its own children does not queue it again.
            Guard(&layout->Object(), [layout] { layout->Rebuild(); });
            layout->dirty_ = false;
        }
    }

private:
    std::vector<Ref<Layout>> waiting_;
};

void Layout::RebuildNow(const SceneObject& root) {
    auto& queue = Service<LayoutQueue>();
    root.ForEachInChildren<Layout>([&](Layout& layout) {
        if (layout.Enabled()) queue.Add(layout);
    });
    // The queue is shared, so layouts waiting elsewhere are rebuilt too.
    queue.Drain();
}

void Layout::MarkDirty() {
    if (IsActiveAndEnabled()) Service<LayoutQueue>().Add(*this);
}

float Layout::StartOffset(Axis axis, float contentLength) const {
    const float spare = InnerLength(axis) - contentLength;
    // With 200 inside, content of 120, a left padding of 10 and central alignment, it starts at 10
    // + 40 = 50. Alignment counts upwards but offsets downwards, hence the 1 - y.
    return axis == kHorizontal ? padding.left + spare * childAlignment.x : padding.top + spare * (1 - childAlignment.y);
}

void Layout::PlaceChild(UiRect& child, Axis axis, float offset, float length) {
    Vec2 position = child.AnchoredPosition();
    const Vec2 pivot = child.Pivot();
    // Relies on the top left anchors from `CollectChildren`, where down is negative: offset 30,
    // length 40 and a central pivot give -50.
    position[axis] = axis == kHorizontal ? offset + length * pivot.x : -offset - length * (1 - pivot.y);
    child.SetLength(axis, length).SetAnchoredPosition(position);
}

void Layout::Rebuild() {
    CollectChildren();
    Fit(kHorizontal);
    ArrangeHorizontally();
    Fit(kVertical);
    ArrangeVertically();
}

void Layout::CollectChildren() {
    children_.clear();
    for (const SceneObject& object : Object().Children()) {
        UiRect* child = object.Get<UiRect>().Get();
        if (!child || child->ignoresLayout || !object.IsActive()) continue;
        // Joining the anchors would turn a stretched child's delta of -20 into its size, so the
        // size is read first and put back.
        const Vec2 size = child->Size();
        child->SetAnchors(Align::kTopLeft, Align::kTopLeft).SetSize(size);
        children_.push_back(child);
    }
}

void Layout::Fit(Axis axis) {
    if (Fits(axis)) GetRect().FitLength(axis, ContentLength(axis) + padding.Total()[axis]);
}
