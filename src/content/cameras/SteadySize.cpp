/*
 * Sets a canvas's scale to the picture's width at its depth, divided by the page's width.
 */
#include "content/cameras/SteadySize.h"

#include "content/cameras/Lens.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr float kPageWidth = CanvasScaling::kPageSize.x;

}  // namespace

void FitToPage(SceneObject& canvas) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const float depth = Dot(canvas.Position() - camera->Object().Position(), camera->Object().Forward());
    // The near plane bounds the depth from below, for a canvas beside or behind the camera.
    const float scale = 2 * Lens::Slope().x * std::max(depth, camera->nearPlane) / kPageWidth;
    if (scale != canvas.LocalScale().x) canvas.SetLocalScale(scale);
}
