/*
 * Converts between screen pixels, canvas units and the local space of nested nodes, and fits
 * canvases and the window to the screen. The node conversions recurse through the parents up to
 * the canvas, whose origin they take to be the middle of the screen. The overloads that take a
 * canvas work out its scale factor first, then hand over to those that take the factor.
 */
#include "vantor/tools/CanvasTools.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/host/Display.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/pointer/HitTester.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/GeometryTools.h"

namespace Vantor::inline Common::Tools {

namespace {

/// Width over height above which a screen counts as a tablet's.
constexpr float kTabletAspect = 0.6F;

Vec2 HalfScreen() {
    // Halved as whole numbers, so an odd size loses half a pixel: 1125 gives 562.
    return Vec2i(Screen::Width(), Screen::Height()) / 2;
}

/// The page canvas that screen points are put on, found again once its scene is gone.
struct PageCanvas {
    // Held by a service, so the canvas is looked up once and reused by later calls.
    Ref<UiRect> rt;

    /// Null in a scene without pages.
    const UiRect* Get() {
        if (!rt && UIManager::MainCanvas()) rt = UIManager::MainCanvas()->Get<UiRect>();
        return rt ? rt.Get() : nullptr;
    }
};

}  // namespace

Vec3 WorldPosConvertToScreenPos(Vec3 worldPosition) {
    // A screen canvas lies in the world so that a position on it is its pixel; only its depth is its own.
    const UiRect* rt = Service<PageCanvas>().Get();
    return {Vec2(Camera::Main()->WorldToScreenPoint(worldPosition)), rt ? rt->Object().Position().z : 0};
}

bool IsPointerOverUIObject() {
    const auto hits = Service<HitTester>().CanvasHits(Service<Input>().PointerPosition());
    // One hit on the UI layer is enough, even if hits on other layers come before it.
    return std::ranges::any_of(hits, [](const SceneObject* hit) { return hit->Layer() == Layers::kUI; });
}

bool IsPointerOverUIObject(Vec2 screenPosition) {
    return !Service<HitTester>().CanvasHits(screenPosition).empty();
}

float MatchForScreen() {
    // A 3:4 screen has 0.75 and gives 1; a 9:16 one has 0.5625 and gives 0.
    return Screen::Aspect() > kTabletAspect ? 1 : 0;
}

void AdaptScreen(Canvas& UICanvas) {
    UICanvas.SetMatch(MatchForScreen());
    if (MatchForScreen() > 0) Log::Info("这是一个宽屏(pad) 设备，match是根据高度");
}

float GetCanvasScaleFactor(Canvas& canvas) {
    using Mode = CanvasScaling::Mode;
    CanvasScaling& scaling = canvas.scaling;
    if (scaling.mode == Mode::Constant) return scaling.constantFactor;

    const Vec2 ratio = Screen::Size() / scaling.referenceSize;
    // A match of 0 takes the width ratio and 1 the height ratio. With a 720 by 1600 screen, a 1080
    // by 1920 reference and a match of 0.5, the ratios 0.667 and 0.833 give 0.75.
    const float factor = LerpUnclamped(ratio.x, ratio.y, scaling.match);
    if (scaling.mode != Mode::Match) scaling.match = scaling.mode == Mode::Expand ? 1 : 0;
    return factor;
}

void SetResolution(bool isScale) {
    constexpr int kLowWidth = 360;
    const Vec2i size(Screen::Width(), Screen::Height());
    if (!isScale) {
        Service<Display>().requestedSize = size;
    } else if (size.x > kLowWidth && size.y > 2 * kLowWidth) {
        // The check above makes the inner whole-number division at least 1, so the outer one
        // cannot divide by zero. 1080 by 2400 gives 3, and so 360 by 800. Smaller screens leave
        // the earlier request standing.
        Service<Display>().requestedSize = Vec2i(kLowWidth, size.y / (size.x / kLowWidth));
    }
}

Vec2 ToNode(Vec2 point, const SceneObject& node) {
    // Needs a scale other than zero on both axes. For an unrotated node at (10, 10) with scale 2,
    // the point (30, 10) becomes (10, 0), and `ToParent` turns that back into (30, 10).
    const Vec2 unscaled = (point - Vec2(node.LocalPosition())) / Vec2(node.LocalScale());
    return Inverse(node.LocalRotation()) * Vec3(unscaled, 0);
}

Vec2 ToParent(Vec2 point, const SceneObject& node) {
    return point * Vec2(node.LocalScale()) + Vec2(node.LocalPosition());
}

Vec2 ScreenPositionConvertToUINode(float scaleFactor, Vec2 screenPosition, const SceneObject& node) {
    const SceneObject& parent = *node.Parent();
    // The recursion ends here, so the node must lie below an object with a `Canvas`. On a 1080 by
    // 1920 screen with factor 2, pixel (740, 1160) is (100, 100) on the canvas; a plain child at
    // (40, 0) sees it as (60, 100).
    if (parent.Get<Canvas>()) return ToNode((screenPosition - HalfScreen()) / scaleFactor, node);
    return ToNode(ScreenPositionConvertToUINode(scaleFactor, screenPosition, parent), node);
}

Vec2 ScreenPositionConvertToUINode(Canvas& canvas, Vec2 screenPosition, const SceneObject& node) {
    return ScreenPositionConvertToUINode(GetCanvasScaleFactor(canvas), screenPosition, node);
}

Vec2 UINodeConvertToScreenPosition(float scaleFactor, Vec2 localPosition, const SceneObject& node) {
    const SceneObject& parent = *node.Parent();
    if (parent.Get<Canvas>()) return localPosition * scaleFactor + HalfScreen();
    // The position is in the parent's space, so it is the parent's own transform that lifts it one
    // level before the parent takes the node's place.
    return UINodeConvertToScreenPosition(scaleFactor, ToParent(localPosition, parent), parent);
}

Vec2 UINodeConvertToScreenPosition(float scaleFactor, const SceneObject& node) {
    return UINodeConvertToScreenPosition(scaleFactor, node.LocalPosition(), node);
}

Vec2 UINodeConvertToScreenPosition(Canvas& canvas, const SceneObject& node, Vec2 localOffset) {
    // The offset is added before any conversion, so it counts in units of the parent's space and
    // is not turned or scaled by the node itself.
    return UINodeConvertToScreenPosition(GetCanvasScaleFactor(canvas), Vec2(node.LocalPosition()) + localOffset, node);
}

std::optional<Vec2> GetRayIntersectWithRectangle(Vec2 localPosition, const UiRect& panel) {
    return GetRayIntersectWithRectangle(panel.Size() / 2.0F, localPosition);
}

std::optional<Vec2> GetRayIntersectWithRectangle(Canvas& canvas, Vec2 screenPosition, const UiRect& panel) {
    // Brings the pixel into the panel's own space first, as the overload above expects.
    return GetRayIntersectWithRectangle(ScreenPositionConvertToUINode(canvas, screenPosition, panel.Object()), panel);
}

}  // namespace Vantor::inline Common::Tools
