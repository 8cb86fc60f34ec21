/*
 * Works out how an object on a canvas maps to the screen, and converts points and rectangles
 * between the two. `Of` climbs to the nearest canvas and applies each local transform on the way
 * back down; the conversions use that matrix, and the camera if there is one.
 */
#include "engine/ui/CanvasPlacement.h"

#include <limits>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

// Leaves out what elements do in `Affect`, so a button's squash does not show here.
std::optional<CanvasPlacement> CanvasPlacement::Of(const SceneObject& object) {
    if (const Ref<Canvas> canvas = object.Get<Canvas>()) return canvas->GetPlacement();
    const std::optional<CanvasPlacement> parent = object.Parent() ? Of(*object.Parent()) : std::nullopt;
    return parent ? std::optional(parent->OfChild(object)) : std::nullopt;
}

CanvasPlacement CanvasPlacement::OfChild(const SceneObject& child) const {
    return {matrix * Compose(child.LocalPosition(), child.LocalRotation(), child.LocalScale()), camera};
}

std::optional<Vec2> CanvasPlacement::ScreenToLocal(Vec2 screenPoint) const {
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0}, kForward};
    // Solves origin + distance * direction = position + x * right + y * up.
    const glm::mat3 axes{Vec3(matrix[0]), Vec3(matrix[1]), -ray.direction};
    // Zero when the ray runs parallel to the canvas or a scale is 0; there is no single point to
    // find then.
    if (glm::determinant(axes) == 0) return std::nullopt;
    // Gives local x and y, and the distance along the ray as z. On a screen canvas at (100, 50)
    // with scale 2, the pixel (140, 90) gives (20, 20).
    const Vec3 solution = glm::inverse(axes) * (ray.origin - Vec3(matrix[3]));
    if (camera && solution.z < 0) return std::nullopt;
    return Vec2(solution);
}

Rect CanvasPlacement::ScreenBounds(const Rect& local) const {
    Rect bounds = kNoRect;
    // Takes all four corners, since rotation or perspective can make any of them the outermost.
    for (const Vec2& corner : {local.min, Vec2(local.min.x, local.max.y), local.max, Vec2(local.max.x, local.min.y)}) {
        Vec3 point = matrix * Vec4(corner, 0, 1);
        if (camera) point = camera->WorldToScreenPoint(point);
        if (camera && point.z <= 0) return {};
        bounds.Include(Vec2(point));
    }
    return bounds;
}
