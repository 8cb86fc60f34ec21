#include "playtest/Sight.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/Text.h"
#include "engine/ui/pointer/HitTester.h"

namespace {

void CollectActive(const SceneObject& parent, std::vector<const SceneObject*>& found) {
    for (const SceneObject& child : parent.Children()) {
        if (!child.IsActive()) continue;
        found.push_back(&child);
        CollectActive(child, found);
    }
}

std::optional<Vec2> PlaceOnCanvas(const UiRect& rect) {
    const auto state = PaintStateOf(rect.Object());
    if (!state || state->tint.a <= 0) return std::nullopt;
    const Ref<Text> text = rect.Get<Text>();
    if (text && !text->IsVisible()) return std::nullopt;
    const Rect shown = state->placement.ScreenBounds(rect.LocalRect()).Intersection(state->clip);
    return shown.IsEmpty() ? std::nullopt : std::optional(shown.Center());
}

std::optional<Vec2> PlaceInWorld(const SceneObject& object) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Ref<Collider> collider = object.GetInChildren<Collider>();
    const Vec3 point = camera->WorldToScreenPoint(collider ? collider->WorldBounds().Center() : object.Position());
    const bool inView = point.z > 0 && Rect{{}, Screen::Size()}.Contains(point);
    return inView ? std::optional<Vec2>(point) : std::nullopt;
}

std::string_view Hindrance(const SceneObject& pressable, Vec2 place) {
    if (Sight::IsCovered(pressable, place)) return " (covered)";
    const Ref<Button> button = pressable.Get<Button>();
    return button && !button->interactable ? " (disabled)" : "";
}

std::string DescribeObject(const SceneObject& object) {
    const std::string text = Sight::TextOf(object);
    const bool pressable = HitTester::IsPressable(object);
    const auto place = pressable || !text.empty() ? Sight::PlaceOf(object) : std::nullopt;
    if (!place) return {};

    const Vec2 fractions = Screen::Fit().WindowSharesOf(*place);
    const std::string where = fmt::format("{:.3f},{:.3f}  {}", fractions.x, fractions.y, object.Path());
    std::string lines;
    if (pressable) lines += fmt::format("press  {}{}\n", where, Hindrance(object, *place));
    if (!text.empty()) lines += fmt::format("text   {}  \"{}\"\n", where, text);
    return lines;
}

}  // namespace

std::vector<const SceneObject*> Sight::ActiveObjects() {
    std::vector<const SceneObject*> found;
    CollectActive(World::Current().SceneRoot(), found);
    CollectActive(World::Current().KeptRoot(), found);
    return found;
}

std::optional<Vec2> Sight::PlaceOf(const SceneObject& object) {
    const Ref<UiRect> rect = object.Get<UiRect>();
    return rect ? PlaceOnCanvas(*rect) : PlaceInWorld(object);
}

std::string Sight::TextOf(const SceneObject& object) {
    const Ref<Text> label = object.Get<Text>();
    std::string text = label ? label->PlainText() : "";
    std::ranges::replace(text, '\n', ' ');
    return text;
}

bool Sight::IsCovered(const SceneObject& object, Vec2 place) {
    const Ref<SceneObject> hit = Service<HitTester>().Topmost(place);
    return hit && !hit->IsWithin(object) && !object.IsWithin(*hit);
}

std::string Sight::Describe() {
    std::string lines;
    for (const SceneObject* object : ActiveObjects()) lines += DescribeObject(*object);
    return lines;
}
