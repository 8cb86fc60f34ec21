/*
 * Finds places for the panel's buttons that cover neither the game's controls nor each other.
 * `Begin` gathers the controls of the moment and forgets earlier places; each `Place` then tries
 * whole rows up and down and records what it hands out.
 */
#include "game/debug/PanelPlaces.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/pointer/HitTester.h"

namespace {

// Share of the screen from which a control no longer counts as an obstacle; it would leave the
// buttons hardly any room.
constexpr float kLargestControlShare = 0.5F;
/// Around the middle of a thing in the world that takes presses, such as a door or a room, in pixels.
constexpr float kWorldControlReach = 12;

/// Where the things in the world that take presses, below `object`, show their middles.
void AddWorldControls(const SceneObject& object, const Camera& camera, std::vector<Rect>& controls) {
    // Interface objects are left out with all their children; `Begin` gets its interface controls
    // from the `HitTester`.
    if (object.Get<UiRect>()) return;
    const Ref<Collider> collider = HitTester::IsPressable(object) ? object.GetInChildren<Collider>() : nullptr;
    // Without a collider the z of -1 fails the next test, as does a point behind the camera.
    const Vec3 middle = collider ? camera.WorldToScreenPoint(collider->WorldBounds().Center()) : Vec3(-1);
    if (middle.z > 0 && Rect{{}, Screen::Size()}.Contains(middle)) {
        controls.push_back({Vec2(middle) - kWorldControlReach, Vec2(middle) + kWorldControlReach});
    }
    for (const SceneObject& child : object.Children()) {
        if (child.IsActive()) AddWorldControls(child, camera, controls);
    }
}

}  // namespace

void PanelPlaces::Begin(float rowPitch) {
    rowPitch_ = rowPitch;
    taken_.clear();
    controls_ = Service<HitTester>().PressableRects();
    const float largest = kLargestControlShare * Rect{{}, Screen::Size()}.Area();
    std::erase_if(controls_, [&](const Rect& control) { return control.Area() >= largest; });
    if (const Ref<Camera> camera = Camera::Main()) AddWorldControls(World::Current().SceneRoot(), *camera, controls_);
}

std::optional<GuiRect> PanelPlaces::Place(GuiRect wanted) {
    const float screenHeight = Screen::Size().y;
    const int rowsBelow = static_cast<int>((screenHeight - wanted.y - wanted.height) / rowPitch_);
    const int rowsAbove = static_cast<int>(wanted.y / rowPitch_);
    // Tries the wanted row, then those below, then those above: with 2 rows below and 2 above,
    // `rows` runs 0, 1, 2, -1, -2.
    for (int shift = 0; shift <= rowsBelow + rowsAbove; ++shift) {
        const int rows = shift <= rowsBelow ? shift : rowsBelow - shift;
        GuiRect rect = wanted;
        rect.y += static_cast<float>(rows) * rowPitch_;
        if (!IsFree(rect)) continue;
        // Later buttons of this pass have to avoid this one.
        taken_.push_back(rect.OnScreen());
        return rect;
    }
    return std::nullopt;
}

bool PanelPlaces::IsFree(const GuiRect& rect) const {
    const Rect place = rect.OnScreen();
    const auto overlaps = [&](const Rect& other) { return place.Overlaps(other); };
    return std::ranges::none_of(controls_, overlaps) && std::ranges::none_of(taken_, overlaps);
}
