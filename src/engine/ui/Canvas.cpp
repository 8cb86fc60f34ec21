#include "engine/ui/Canvas.h"

#include <cmath>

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

namespace {

/// How fast a canvas that gives way slides to its new lift rather than jumps, per second: each second leaves e^-13.4
/// of the way to go, at any frame rate. At 60 frames a second, a frame goes a fifth of the way.
constexpr float kLiftRate = 13.4F;

}  // namespace

std::optional<CanvasPlacement> Canvas::GetPlacement() const {
    if (!IsInWorld()) return CanvasPlacement{Object().WorldMatrix()};
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    return WorldPlacement(*camera);
}

std::optional<CanvasPlacement> Canvas::WorldPlacement(const Camera& camera) const {
    if (!facesCamera) return CanvasPlacement{Object().WorldMatrix(), &camera};
    const SceneObject& eye = camera.Object();
    const float depth = Dot(Object().Position() - eye.Position(), eye.Forward());
    // How much of the world one pixel covers at the canvas's depth.
    const float pixel = 2 * std::max(depth, camera.nearPlane) * std::tan(Radians(camera.fieldOfView / 2)) /
                        static_cast<float>(Screen::Height());
    const Vec3 scale = keepsScreenSize ? Vec3(pixel * scaling.FactorFor(Screen::Size())) : Object().WorldScale();
    const Vec3 position = Object().Position() + eye.Up() * (lift_ * pixel);
    return CanvasPlacement{Compose(position, eye.Rotation(), scale), &camera};
}

void Canvas::EaseLift(float target, float seconds) {
    lift_ = Lerp(lift_, target, 1 - std::exp(-seconds * kLiftRate));
}

void Canvas::OnEnable() {
    Service<CanvasStack>().Add(*this);
}

void Canvas::OnDisable() {
    Service<CanvasStack>().Remove(*this);
}
