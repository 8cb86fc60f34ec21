/*
 * Turns the wish to press an object into pointer gestures through the driver. Tap, Hold and Drag
 * first ask Reach for a place, and answer false, with no gesture and no wait, when there is none.
 * Each gesture that is made ends in Pause.
 */
#include "playtest/bot/Hand.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/pointer/HitTester.h"
#include "playtest/Sight.h"

namespace {

constexpr float kLookSeconds = 0.3F;
/// Of a list's height, in one drag.
constexpr float kLongestScroll = 0.35F;

bool TakesPressFor(const SceneObject& pressed, const SceneObject& wanted) {
    const auto button = pressed.Get<Button>();
    if (button && !button->interactable) return false;
    // A hit on a part of the wanted object counts, as does one on something around it, such as a
    // button around its label. A surrounding scroll view does not, or a press on the bare list
    // would pass for one on its item.
    return pressed.IsWithin(wanted) || (wanted.IsWithin(pressed) && !pressed.Get<ScrollView>());
}

}  // namespace

std::optional<Vec2> Hand::Reach(Aim aim) {
    const auto place = IsShown(aim) ? Sight::PlaceOf(*aim.object) : std::nullopt;
    const auto pressed = place ? Service<HitTester>().PressableAt(*place) : nullptr;
    return pressed && TakesPressFor(*pressed, *aim.object) ? place : std::nullopt;
}

bool Hand::Tap(Aim aim) {
    const auto place = Reach(aim);
    if (place) TapAt(*place);
    return place.has_value();
}

bool Hand::Hold(Aim aim, float seconds) {
    const auto place = Reach(aim);
    if (!place) return false;
    driver_.Hold(Target::At(*place), seconds);
    Pause();
    return true;
}

bool Hand::Drag(Aim from, Aim to) {
    const auto start = Reach(from);
    const auto end = IsShown(to) ? Sight::PlaceOf(*to.object) : std::nullopt;
    if (start && end) DragBetween(*start, *end);
    return start && end;
}

bool Hand::TapOrScrollTo(Aim aim) {
    if (Tap(aim)) return true;
    const auto list = IsShown(aim) ? aim.object->GetInParents<ScrollView>() : nullptr;
    if (!list) return false;
    const Rect window = list->GetRect().ScreenRect();
    if (Sight::IsCovered(list->Object(), window.Center())) return false;

    // Less than half the height, so a drag from the centre ends inside the window. In a window
    // 1000 high with its centre at y 500, an item at y 900 asks for a shift of -400 and gets -350.
    const float limit = window.Size().y * kLongestScroll;
    const float shift = Clamp(window.Center().y - aim.object->Position().y, -limit, limit);
    DragBetween(window.Center(), window.Center() + Vec2(0, shift));
    return true;
}

void Hand::TapAt(Vec2 place) {
    driver_.Tap(Target::At(place));
    Pause();
}

void Hand::DragBetween(Vec2 from, Vec2 to) {
    driver_.Drag(Target::At(from), Target::At(to));
    Pause();
}

void Hand::Pause() {
    driver_.Wait(kLookSeconds);
}
