#include "engine/ui/CanvasStack.h"

#include <tuple>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPainter.h"

namespace {

/// Pixels left between canvases that keep clear of each other.
constexpr float kClearance = 2;

/// The screen's canvases lie in front of the world's, but for those under it.
int Layer(const Canvas& canvas) {
    if (canvas.IsInWorld()) return 1;
    return canvas.isUnderWorld ? 0 : 2;
}

auto Frontness(const Canvas& canvas, Vec3 viewDirection) {
    const float depth = canvas.IsInWorld() ? Dot(canvas.Object().Position(), viewDirection) : 0;
    return std::tuple(Layer(canvas), canvas.sortingOrder, -depth);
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

/// The nearest canvas keeps its place; each farther one rises clear of those nearer, where it would stand without
/// its lift. Farther units stand higher up the screen, so their labels rise the way that they would lie anyway.
/// Only a picture needs the lifts, so they are worked out as it is painted, and eased over the time since.
void CanvasStack::KeepClear() {
    const double now = Time::PreciseRealNow();
    const auto seconds = static_cast<float>(now - std::exchange(clearedAt_, now));
    GatherClearing();
    Vec2 largest(0);
    for (const Clearing& clearing : clearing_) largest = glm::max(largest, clearing.bounds.Size());
    placed_.Reset({{}, Screen::Size()}, largest, clearing_.size());
    for (const Clearing& clearing : clearing_) {
        if (clearing.bounds.IsEmpty()) {
            clearing.canvas->EaseLift(0, seconds);
            continue;
        }
        const Vec2 unlifted(0, -clearing.canvas->Lift());
        const Rect rest{clearing.bounds.min + unlifted, clearing.bounds.max + unlifted};
        const float rise = placed_.RiseClear(rest, kClearance);
        clearing.canvas->EaseLift(rise, seconds);
        placed_.Add({rest.min + Vec2(0, rise), rest.max + Vec2(0, rise)});
    }
}

/// Nearest first. Of two at the same depth, the one enabled first counts as nearer, the same way every frame and in
/// every build, so that two canvases side by side do not take turns.
void CanvasStack::GatherClearing() {
    const Ref<Camera> camera = Camera::Main();
    const Vec3 view = camera ? camera->Object().Forward() : kForward;
    clearing_.clear();
    for (std::size_t i = 0; i < canvases_.size(); ++i) {
        Canvas& canvas = *canvases_[i];
        if (!canvas.keepsClear || !canvas.IsInWorld()) continue;
        clearing_.push_back({&canvas, Dot(canvas.Object().Position(), view), i, PaintedBounds(canvas)});
    }
    std::ranges::sort(clearing_, {},
                      [](const Clearing& clearing) { return std::pair(clearing.depth, clearing.order); });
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
