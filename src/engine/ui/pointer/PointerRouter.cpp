/*
 * Keeps one event current from the input and passes it to handlers found from the object under the
 * pointer. A press picks the objects for press, click and drag, and they hold until the next
 * press, except that a starting drag can drop the first two. Movement then goes to the drag's
 * object wherever the pointer is. A release ends the gesture and empties the list of entered
 * objects, while the wheel works apart from all this.
 */
#include "engine/ui/pointer/PointerRouter.h"

#include "engine/core/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/pointer/Dispatch.h"
#include "engine/ui/pointer/HitTester.h"

namespace {

/// In pixels: about two millimetres on a phone.
float DragThreshold() {
    // On a 1080 by 1920 screen this gives 0.025 * 1080 = 27 pixels.
    constexpr float kShareOfScreen = 0.025F;
    return kShareOfScreen * std::min(Screen::Size().x, Screen::Size().y);
}

}  // namespace

void PointerRouter::Route(const Input& input) {
    // Comes before the early return, so the position stays current while nothing is held.
    event_.delta = input.PointerPosition() - std::exchange(event_.position, input.PointerPosition());
    event_.wheel = input.Wheel();
    const bool touching = input.PointerHeld() || input.PointerReleased();
    if (!touching && event_.wheel == 0) return;

    event_.target = Service<HitTester>().Topmost(event_.position);
    if (touching) Enter(event_.target);
    if (input.PointerPressed()) {
        Press();
    } else if (touching) {
        Move();
    }
    if (input.PointerReleased()) Release();
    if (event_.wheel != 0) Dispatch(NearestHandling<WheelHandler>(event_.target), &WheelHandler::OnWheel, event_);
}

void PointerRouter::Press() {
    event_.pressPosition = event_.position;
    event_.delta = {};
    pressed_ = NearestHandling<PressHandler>(event_.target);
    clickable_ = NearestHandling<ClickHandler>(event_.target);
    draggable_ = NearestHandling<DragHandler>(event_.target);
    Dispatch(pressed_, &PressHandler::OnPointerDown, event_);
    Dispatch(draggable_, &DragHandler::OnDragPossible, event_);
}

void PointerRouter::Move() {
    if (!draggable_ || event_.delta == Vec2()) return;
    if (!dragging_ && Distance(event_.position, event_.pressPosition) >= DragThreshold()) BeginDrag();
    if (dragging_) Dispatch(draggable_, &DragHandler::OnDrag, event_);
}

void PointerRouter::BeginDrag() {
    dragging_ = true;
    // An object that handles both click and drag can still be clicked after being dragged.
    if (clickable_ != draggable_) clickable_ = nullptr;
    // Emptied here so that the release does not send this object a second up.
    if (pressed_ != draggable_) Dispatch(std::exchange(pressed_, nullptr), &PressHandler::OnPointerUp, event_);
    Dispatch(draggable_, &DragHandler::OnDragBegin, event_);
}

void PointerRouter::Release() {
    // Settled before any handler runs, since handlers may change the scene.
    const bool clicked = clickable_ == NearestHandling<ClickHandler>(event_.target);
    Dispatch(pressed_, &PressHandler::OnPointerUp, event_);
    if (clicked) Dispatch(clickable_, &ClickHandler::OnPointerClick, event_);
    if (std::exchange(dragging_, false)) Dispatch(draggable_, &DragHandler::OnDragEnd, event_);
    Enter(nullptr);
}

void PointerRouter::Enter(Ref<SceneObject> target) {
    std::erase_if(entered_, [&](Ref<SceneObject> object) {
        const bool left = !object || !target || !target->IsWithin(*object);
        if (left) Dispatch(object, &EnterHandler::OnPointerExit, event_);
        return left;
    });
    // The reference is tested again after each step because the handler just called may have
    // destroyed the object.
    for (Ref<SceneObject> object = target; object; object = object ? object->Parent() : nullptr) {
        if (!Handles<EnterHandler>(*object) || std::ranges::count(entered_, object) > 0) continue;
        entered_.push_back(object);
        Dispatch(object, &EnterHandler::OnPointerEnter, event_);
    }
}
