/*
 * Gathers a frame's meshes and camera-dependent sprites for the renderer. `Reset` comes first, as
 * it empties both lists and stores the view from which billboards and ribbons take their
 * directions. Meshes are kept as entries with world bounds, while every sprite shape ends up as
 * quads in one draw list.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <array>

std::array<Vec3, 8> CornersOf(const Bounds& box) {
    std::array<Vec3, 8> corners;
    // The bits of `i` choose min or max on x, y and z: 5 is binary 101, so it gives max x, min y,
    // max z.
    for (int i = 0; i < std::ssize(corners); ++i)
        corners[i] = glm::mix(box.min, box.max, Vec3(i & 1, (i >> 1) & 1, i >> 2));
    return corners;
}

Bounds PlaceBounds(const Bounds& local, const Mat4& localToWorld) {
    const Vec3 center(localToWorld * Vec4(local.Center(), 1));
    Vec3 extents(0);
    // Absolute values add up each turned axis's reach, so the box still encloses the shape: a cube
    // of side 2 turned 45 degrees about y reaches 1.41 along x and z.
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vec3(localToWorld[axis])) * (local.Size()[axis] / 2);
    return Bounds{center - extents, center + extents};
}

void RenderQueue::Reset(const Viewpoint& view, Vec2 screenSize) {
    view_ = view;
    meshes_.clear();
    effects_.Reset(screenSize, view.WorldToClip());
    effects_.SetTransform(Mat4(1), DrawSpace::World);
}

void RenderQueue::Add(const MeshDraw& draw) {
    // A fully faded mesh is dropped here. Any other draw must have a mesh, since its bounds are
    // read next.
    if (draw.tint.a <= 0) return;
    meshes_.push_back(draw);
    meshes_.back().worldBounds = PlaceBounds(draw.mesh->bounds, draw.localToWorld);
}

void RenderQueue::AddMesh(const Mesh& mesh, const Material& material, const Mat4& localToWorld, Color tint) {
    Add({.mesh = &mesh, .material = &material, .localToWorld = localToWorld, .tint = tint});
}

void RenderQueue::AddBillboard(const Sprite* sprite, Vec3 position, float size, float degrees, Color color,
                               DrawBlend blend) {
    effects_.SetBlend(blend);
    AddSquare(sprite, position, view_.right * size, view_.up * size, degrees, color);
}

void RenderQueue::AddDecal(const Sprite* sprite, Vec3 position, float size, float degrees, Color color,
                           DrawBlend blend) {
    effects_.SetBlend(blend);
    AddSquare(sprite, position, {size, 0, 0}, {0, 0, size}, degrees, color);
}

void RenderQueue::AddStreak(const Sprite* sprite, Vec3 from, Vec3 to, float width, Color color, DrawBlend blend) {
    AddRibbon(sprite, std::array<RibbonPoint, 2>{{{from, width, color}, {to, width, color}}}, blend);
}

void RenderQueue::AddRibbon(const Sprite* sprite, std::span<const RibbonPoint> points, DrawBlend blend) {
    // A single point would divide by zero when `u` is worked out, and an empty list would wrap
    // `last` round.
    if (points.size() < 2) return;
    effects_.SetBlend(blend);
    const std::size_t last = points.size() - 1;
    Vec3 side = view_.up;
    DrawVertex lower;
    DrawVertex upper;
    for (std::size_t i = 0; i <= last; ++i) {
        const RibbonPoint& point = points[i];
        // Runs from the previous point to the next, so that a bend is shared by both its segments;
        // the ends use their only neighbour.
        const Vec3 along = points[std::min(i + 1, last)].position - points[i == 0 ? 0 : i - 1].position;
        const Vec3 across = glm::cross(point.position - view_.position, along);
        // The cross product vanishes where points coincide or the strip runs straight at the
        // camera; the last good side is then kept, or the view's up at the start.
        if (glm::dot(across, across) > 0) side = glm::normalize(across);

        const float u = static_cast<float>(i) / static_cast<float>(last);
        const DrawVertex nextLower{point.position - side * (point.width / 2), {u, 0}, point.color};
        const DrawVertex nextUpper{point.position + side * (point.width / 2), {u, 1}, point.color};
        if (i > 0) effects_.AddQuad(sprite, lower, upper, nextUpper, nextLower);
        lower = nextLower;
        upper = nextUpper;
    }
}

void RenderQueue::AddSquare(const Sprite* sprite, Vec3 position, Vec3 right, Vec3 up, float degrees, Color color) {
    const float cos = std::cos(glm::radians(degrees));
    const float sin = std::sin(glm::radians(degrees));
    // Both edges turn together and are halved to reach from the centre: at 90 degrees, `x` is half
    // of `up` and `y` half of `right` reversed.
    const Vec3 x = (right * cos + up * sin) * 0.5F;
    const Vec3 y = (up * cos - right * sin) * 0.5F;
    effects_.AddQuad(sprite, {position - x - y, {0, 0}, color}, {position - x + y, {0, 1}, color},
                     {position + x + y, {1, 1}, color}, {position + x - y, {1, 0}, color});
}
