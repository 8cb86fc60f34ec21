#include "content/cameras/SteadySize.h"

#include "content/cameras/Lens.h"
#include "content/widgets/Canvases.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr float kPageWidth = CanvasScaling::kPageSize.x;

}  // namespace

void SteadySize::OnLateUpdate() {
    if (ShowsNothing(Object())) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const float depth = Dot(Object().Position() - camera->Object().Position(), camera->Object().Forward());
    const float scale = 2 * Lens::Slope().x * std::max(depth, camera->nearPlane) / kPageWidth;
    if (scale != Object().LocalScale().x) Object().SetLocalScale(scale);
}
