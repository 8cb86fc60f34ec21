#include "engine/ui/CanvasStack.h"

#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPainter.h"

namespace {

/// Pixels left between canvases that keep clear of each other.
constexpr float kClearance = 2;

auto Frontness(const Canvas& canvas, Vec3 viewDirection) {
    const float depth = canvas.IsInWorld() ? Dot(canvas.Object().Position(), viewDirection) : 0;
    return std::tuple(!canvas.IsInWorld(), canvas.sortingOrder, -depth);
}

/// Raises `rect` above every rectangle in `taken` that it meets, and gives how far.
float RiseClear(Rect rect, const std::vector<Rect>& taken) {
    const float start = rect.min.y;
    for (bool moved = true; moved;) {
        moved = false;
        for (const Rect& other : taken) {
            if (!rect.Overlaps(other)) continue;
            const float rise = other.max.y + kClearance - rect.min.y;
            rect = {rect.min + Vec2(0, rise), rect.max + Vec2(0, rise)};
            moved = true;
        }
    }
    return rect.min.y - start;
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
    clearing_.clear();
    for (Canvas* canvas : canvases_) {
        if (canvas->keepsClear && canvas->IsInWorld()) clearing_.push_back(canvas);
    }
    const Ref<Camera> camera = Camera::Main();
    const Vec3 view = camera ? camera->Object().Forward() : kForward;
    // The tie is broken the same way every frame, so that two canvases side by side do not take turns.
    std::ranges::sort(clearing_, {},
                      [view](Canvas* canvas) { return std::pair(Dot(canvas->Object().Position(), view), canvas); });

    taken_.clear();
    for (Canvas* canvas : clearing_) {
        const Rect bounds = PaintedBounds(*canvas);
        if (bounds.IsEmpty()) {
            canvas->EaseLift(0, seconds);
            continue;
        }
        const Vec2 unlifted(0, -canvas->Lift());
        const Rect rest{bounds.min + unlifted, bounds.max + unlifted};
        const float rise = RiseClear(rest, taken_);
        canvas->EaseLift(rise, seconds);
        taken_.push_back({rest.min + Vec2(0, rise), rest.max + Vec2(0, rise)});
    }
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
