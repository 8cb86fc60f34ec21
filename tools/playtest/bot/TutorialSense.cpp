/*
 * Looks up the tutorial's overlay by name and answers what it shows with at most one gesture a
 * call: a dialogue goes first, then a drag, then a tap at the finger.
 */
#include "playtest/bot/TutorialSense.h"

#include "engine/core/Screen.h"
#include "playtest/Sight.h"
#include "vantor/pages/UIManager.h"

namespace {

std::optional<Vec2> PlaceOf(const SceneObject& overlay, std::string_view part) {
    const auto object = overlay.FindDescendant(part);
    return IsShown(object) ? Sight::PlaceOf(*object) : std::nullopt;
}

}  // namespace

bool FollowTutorial(Hand& hand) {
    const auto overlay = Vantor::UIManager::Instance().Object().Find("Tutorial");
    if (!IsShown(overlay)) return false;

    const auto start = PlaceOf(*overlay, "StartHole");
    const auto end = PlaceOf(*overlay, "EndHole");
    if (PlaceOf(*overlay, "Dialogue")) {
        hand.TapAt(Screen::Size() / 2.0F);
    } else if (start && end) {
        // A drag needs both holes; with one alone, the finger decides.
        hand.DragBetween(*start, *end);
    } else if (const auto finger = PlaceOf(*overlay, "Finger")) {
        hand.TapAt(*finger);
    } else {
        return false;
    }
    return true;
}
