/*
 * Finds what lies under a screen point and lists the areas that can be pressed. The immediate GUI
 * is asked first, then the canvases, then the colliders seen by the main camera. On a canvas it
 * walks the objects in child order, so hits gather from back to front and are reversed at the end.
 * Filters on an object decide for everything below it as well.
 */
#include "engine/ui/pointer/HitTester.h"

#include "engine/core/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ImmediateGui.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasStack.h"
#include "engine/ui/ClipArea.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/pointer/Dispatch.h"

namespace {

constexpr float kReach = 10000;

// One enabled filter that refuses is enough, and an object without filters passes.
bool PassesFilters(const SceneObject& object, Vec2 screenPoint) {
    bool passes = true;
    object.ForEach<Component>([&](const Component& component) {
        const auto* filter = dynamic_cast<const HitFilter*>(&component);
        if (filter && component.Enabled() && !filter->AllowsHit(screenPoint)) passes = false;
    });
    return passes;
}

bool Covers(const SceneObject& object, const CanvasPlacement& placement, Vec2 screenPoint) {
    const Ref<UiRect> rect = object.Get<UiRect>();
    const std::optional<Vec2> point = rect ? placement.ScreenToLocal(screenPoint) : std::nullopt;
    return point && rect->LocalRect().Contains(*point);
}

bool TakesPointer(const SceneObject& object) {
    const Ref<Graphic> graphic = object.Get<Graphic>();
    // A blocking graphic counts even if nothing handles its events, so it shields what lies behind
    // it.
    return (graphic && graphic->Enabled() && graphic->blocksPointer) || Handles<PointerHandler>(object);
}

/// Walks what takes the pointer below `object`, within `clip`.
void CollectPressable(const SceneObject& object, const CanvasPlacement& placement, Rect clip,
                      std::vector<Rect>& found) {
    const Ref<UiRect> rect = object.Get<UiRect>();
    if (rect) {
        const Rect bounds = placement.ScreenBounds(rect->LocalRect());
        // `clip` is this call's own copy, so narrowing it affects this object and those below, not
        // its siblings.
        if (object.Get<ClipArea>()) clip = clip.Intersection(bounds);
        // The filters are asked about the centre alone, and a refusal drops the whole branch. An
        // object that clips is exempt, as its centre may be out of sight while part of it still
        // shows.
        if (!PassesFilters(object, bounds.Center()) && !object.Get<ClipArea>()) return;
        const Rect shown = bounds.Intersection(clip);
        if (HitTester::IsPressable(object) && !shown.IsEmpty()) found.push_back(shown);
    }
    for (const SceneObject& child : object.Children()) {
        if (child.IsActive() && !child.Get<Canvas>()) CollectPressable(child, placement.OfChild(child), clip, found);
    }
}

}  // namespace

Ref<SceneObject> HitTester::Topmost(Vec2 screenPoint) {
    // Under the immediate GUI the answer is none, so nothing behind it reacts.
    if (Service<ImmediateGui>().Covers(screenPoint)) return {};
    const auto hits = CanvasHits(screenPoint);
    return hits.empty() ? NearestCollider(screenPoint) : hits.front();
}

Ref<SceneObject> HitTester::PressableAt(Vec2 screenPoint) {
    // Only the topmost hit is followed up to its ancestors: a label on a button finds the button,
    // but a blocking panel with nothing pressable above it in the hierarchy hides a button behind
    // it.
    Ref<SceneObject> object = Topmost(screenPoint);
    while (object && !IsPressable(*object)) object = object->Parent();
    return object;
}

std::span<SceneObject* const> HitTester::CanvasHits(Vec2 screenPoint) {
    // The result is a view of this buffer, so the next call, also one through `Topmost`,
    // overwrites it.
    hits_.clear();
    for (const Canvas* canvas : Service<CanvasStack>().TakingPointerBackToFront()) {
        if (const auto placement = canvas->GetPlacement()) Collect(canvas->Object(), *placement, screenPoint);
    }
    std::ranges::reverse(hits_);
    return hits_;
}

bool HitTester::IsPressable(const SceneObject& object) {
    return Handles<PressHandler>(object) || Handles<ClickHandler>(object) || Handles<DragHandler>(object);
}

std::vector<Rect> HitTester::PressableRects() const {
    std::vector<Rect> found;
    const Rect screen{{}, Screen::Size()};
    // The areas come from back to front and may overlap, as no canvas is tested against those in
    // front of it.
    for (const Canvas* canvas : Service<CanvasStack>().TakingPointerBackToFront()) {
        if (const auto placement = canvas->GetPlacement())
            CollectPressable(canvas->Object(), *placement, screen, found);
    }
    return found;
}

void HitTester::Collect(SceneObject& object, const CanvasPlacement& placement, Vec2 screenPoint) {
    const std::size_t hitsBefore = hits_.size();
    // The object goes in before its children, which may reach outside its rectangle and are
    // therefore tested even when it is missed.
    if (Covers(object, placement, screenPoint) && TakesPointer(object)) hits_.push_back(&object);
    for (SceneObject& child : object.Children()) {
        // A nested canvas is skipped here, since the canvas stack lists canvases in their own
        // right.
        if (child.IsActive() && !child.Get<Canvas>()) Collect(child, placement.OfChild(child), screenPoint);
    }
    // Asked last, since looking for filters is slow and few objects have a hit to filter.
    if (hits_.size() > hitsBefore && !PassesFilters(object, screenPoint)) hits_.resize(hitsBefore);
}

Ref<SceneObject> HitTester::NearestCollider(Vec2 screenPoint) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    // Colliders on the ignored layer, and those with no handler on or above them, let the pointer through.
    for (const RayHit& hit : Physics::RaycastAll(camera->ScreenPointToRay(screenPoint), kReach)) {
        // The handler may sit on an ancestor, but the collider's own object is returned, as with
        // canvas hits.
        if (NearestHandling<PointerHandler>(hit.Object())) return hit.Object();
    }
    return {};
}
