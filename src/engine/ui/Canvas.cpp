#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasStack.h"

float CanvasScaling::FactorFor(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / referenceSize;
    switch (mode) {
        case Mode::Match: return Lerp(ratio.x, ratio.y, match);
        case Mode::Expand: return std::min(ratio.x, ratio.y);
        case Mode::Shrink: return std::max(ratio.x, ratio.y);
        case Mode::Constant: break;
    }
    return constantFactor;
}

void Canvas::SetMatch(float match) {
    scaling.match = match;
    FitToScreen();
}

void Canvas::FitToScreen() {
    if (IsInWorld()) return;
    const float factor = scaling.FactorFor(Screen::Size());
    const Vec2 size = Screen::Size() / factor;
    if (Object().LocalScale().x == factor && GetRect().Size() == size) return;
    Object().SetLocalScale(factor);
    GetRect().Place(Align::kCenter, Screen::Size() / 2.0F, size);
}

std::optional<CanvasPlacement> Canvas::GetPlacement() const {
    if (!IsInWorld()) return CanvasPlacement{Object().WorldMatrix()};
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    if (!facesCamera) return CanvasPlacement{Object().WorldMatrix(), camera.Get()};
    return CanvasPlacement{Compose(Object().Position(), camera->Object().Rotation(), Object().WorldScale()),
                           camera.Get()};
}

void Canvas::OnEnable() {
    Service<CanvasStack>().Add(*this);
}

void Canvas::OnDisable() {
    Service<CanvasStack>().Remove(*this);
}
