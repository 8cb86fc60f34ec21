/*
 * Turns an object's pose, the lens and the screen's shape into a viewpoint, and converts points
 * and rays through it. Cameras join a shared list on creation, and that order decides which active
 * one is main.
 */
#include "engine/render/Camera.h"

#include "engine/core/Screen.h"
#include "engine/scene/World.h"

namespace {

struct Cameras {
    std::vector<Ref<Camera>> all;
};

}  // namespace

Ref<Camera> Camera::Main() {
    for (const Ref<Camera> camera : Service<Cameras>().all) {
        if (camera && camera->Enabled() && camera->Object().IsActiveInHierarchy()) return camera;
    }
    return {};
}

Viewpoint Camera::View() const {
    const glm::mat3 axes = glm::mat3_cast(Object().Rotation());
    // Half the view's extent at distance 1: 60 degrees gives tan(30) = 0.577 upward, and that
    // times the aspect sideways.
    const Vec2 slope = Vec2(Screen::Aspect(), 1) * std::tan(Radians(fieldOfView / 2));
    return {Object().Position(), axes[0], axes[1], axes[2], slope, nearPlane, farPlane};
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    const Viewpoint view = View();
    const Vec3 step = view.Through(screenPoint / Screen::Size());
    return {view.position + step * nearPlane, Normalized(step)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(Screen::Size(), 1);
}

void Camera::OnCreate() {
    auto& cameras = Service<Cameras>().all;
    std::erase(cameras, nullptr);
    cameras.emplace_back(*this);
}
