#include "engine/render/ShadowView.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderQueue.h"

namespace {

constexpr float kCasterReach = 150;  // How far towards the sun something may stand and still cast into view.
constexpr float kSizeStep = 1.12F;
constexpr float kSpareTexels = 8;
constexpr float kSmallestSize = 16;

/// Looks along the sunlight, turned so that the map's edges follow those of the picture.
glm::mat3 WorldToSun(const Viewpoint& view, Vec3 sunDirection) {
    const Vec3 forward = glm::normalize(sunDirection);
    const Vec3 along = glm::cross(view.right, Vec3(0, 1, 0));
    const bool isParallel = glm::length(glm::cross(along, forward)) < 0.1F;
    const Vec3 right = glm::normalize(glm::cross(isParallel ? view.up : along, forward));
    return glm::transpose(glm::mat3(right, glm::cross(forward, right), forward));
}

/// The part of the camera's pyramid between the heights of `visible`.
Bounds SeenSlab(const Viewpoint& view, float maxDepth, const Bounds& visible, const glm::mat3& toSun) {
    Bounds extent = kNoBounds;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec3 step = view.Through(corner);
        for (const float height : {visible.min.y, visible.max.y}) {
            const float depth = step.y < 0 ? (height - view.position.y) / step.y : maxDepth;
            extent.Include(toSun * (view.position + step * std::clamp(depth, 0.0F, maxDepth)));
        }
    }
    return extent;
}

Bounds Corners(const Bounds& box, const glm::mat3& toSun) {
    Bounds extent = kNoBounds;
    for (const Vec3& corner : CornersOf(box)) extent.Include(toSun * corner);
    return extent;
}

float RoundUpToStep(float size) {
    return std::pow(kSizeStep, std::ceil(std::log(std::max(size, kSmallestSize)) / std::log(kSizeStep)));
}

}  // namespace

ShadowView ShadowView::Fit(const Viewpoint& view, const Lighting& lighting, const Bounds& visible) {
    const glm::mat3 toSun = WorldToSun(view, lighting.sunDirection);
    const Bounds seen = SeenSlab(view, std::min(view.farPlane, lighting.shadowDistance), visible, toSun);
    const Bounds filled = Corners(visible, toSun);
    const Vec3 low = glm::max(seen.min, filled.min);
    const Vec3 high = glm::max(low, glm::min(seen.max, filled.max));

    // The map grows in steps and moves by whole texels, or its edges would crawl as the camera pans.
    const Vec2 wanted = Vec2(high - low) * (1 + kSpareTexels / kMapSize);
    const Vec2 size(RoundUpToStep(wanted.x), RoundUpToStep(wanted.y));
    const Vec2 texel = size / static_cast<float>(kMapSize);
    const Vec2 corner = glm::round((Vec2(low + high) - size) * 0.5F / texel) * texel;

    ShadowView shadow;
    const Mat4 projection =
        glm::orthoLH_NO(corner.x, corner.x + size.x, corner.y, corner.y + size.y, low.z - kCasterReach, high.z + 1);
    const Mat4 clipToMap = glm::scale(glm::translate(Mat4(1), Vec3(0.5F)), Vec3(0.5F));
    shadow.worldToClip = projection * Mat4(toSun);
    shadow.worldToMap = clipToMap * shadow.worldToClip;
    shadow.texelSize = std::max(texel.x, texel.y);
    return shadow;
}
