#include "engine/ui/CanvasStack.h"

#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPainter.h"

namespace {

auto Frontness(const Canvas& canvas, Vec3 viewDirection) {
    const float depth = canvas.IsInWorld() ? Dot(canvas.Object().Position(), viewDirection) : 0;
    return std::tuple(!canvas.IsInWorld(), canvas.sortingOrder, -depth);
}

}  // namespace

CanvasStack::CanvasStack() {
    World::Current().At(FramePhase::SceneLoad).Add(this, &CanvasStack::FitToScreen);
    Service<Renderer>().AddOverlay(PaintCanvases);
}

std::span<const Canvas* const> CanvasStack::BackToFront() {
    sorted_.assign(canvases_.begin(), canvases_.end());
    return Sort();
}

std::span<const Canvas* const> CanvasStack::TakingPointerBackToFront() {
    sorted_.clear();
    for (const Canvas* canvas : canvases_) {
        const Ref<UiRaycaster> raycaster = canvas->Get<UiRaycaster>();
        if (raycaster && raycaster->Enabled()) sorted_.push_back(canvas);
    }
    return Sort();
}

void CanvasStack::FitToScreen() {
    for (Canvas* canvas : canvases_) canvas->FitToScreen();
}

std::span<const Canvas* const> CanvasStack::Sort() {
    const Ref<Camera> camera = Camera::Main();
    const Vec3 view = camera ? camera->Object().Forward() : kForward;
    const auto frontness = [view](const Canvas* canvas) { return Frontness(*canvas, view); };
    // An insertion sort: stable like std::stable_sort, but without its allocation.
    for (auto next = sorted_.begin(); next != sorted_.end(); ++next) {
        std::rotate(std::ranges::upper_bound(sorted_.begin(), next, frontness(*next), {}, frontness), next, next + 1);
    }
    return sorted_;
}
