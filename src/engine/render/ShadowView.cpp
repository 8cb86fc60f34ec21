#include "engine/render/ShadowView.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderQueue.h"

namespace {

constexpr float kCasterReach = 150;  // How far towards the sun something may stand and still cast onto the ground.
constexpr float kSpareTexels = 2;    // On each side, so that the outermost texels, which stay clear, take no shadow.

/// Looks along the sunlight, turned so that the map's rows run along the world's x.
glm::mat3 WorldToSun(Vec3 sunDirection) {
    const Vec3 forward = glm::normalize(sunDirection);
    const bool isUpright = glm::length(glm::cross(kForward, forward)) < 0.1F;
    const Vec3 right = glm::normalize(glm::cross(isUpright ? kRight : kForward, forward));
    return glm::transpose(glm::mat3(right, glm::cross(forward, right), forward));
}

Bounds Corners(const Bounds& box, const glm::mat3& toSun) {
    Bounds extent = kNoBounds;
    for (const Vec3& corner : CornersOf(box)) extent.Include(toSun * corner);
    return extent;
}

/// A map only as large as it has to be, since every moving caster is drawn into it in every frame.
int MapSizeFor(float extent) {
    constexpr int kStep = 64;
    const int wanted = static_cast<int>(std::ceil(extent / ShadowView::kFinestTexel / kStep)) * kStep;
    return std::clamp(wanted, ShadowView::kSmallestMap, ShadowView::kLargestMap);
}

}  // namespace

ShadowView ShadowView::Fit(const Lighting& lighting, const Bounds& ground) {
    const glm::mat3 toSun = WorldToSun(lighting.sunDirection);
    const Bounds extent = Corners(ground, toSun);
    const Vec2 size(extent.Size());
    ShadowView shadow;
    shadow.mapSize = MapSizeFor(std::max(size.x, size.y));
    // Square texels, and a margin of them all round.
    const float texel = std::max(size.x, size.y) / static_cast<float>(shadow.mapSize - 2 * kSpareTexels);
    const Vec2 middle = Vec2(extent.Center());
    const float half = texel * static_cast<float>(shadow.mapSize) / 2;

    const Mat4 projection = glm::orthoLH_NO(middle.x - half, middle.x + half, middle.y - half, middle.y + half,
                                            extent.min.z - kCasterReach, extent.max.z + 1);
    const Mat4 clipToMap = glm::scale(glm::translate(Mat4(1), Vec3(0.5F)), Vec3(0.5F));
    shadow.worldToClip = projection * Mat4(toSun);
    shadow.worldToMap = clipToMap * shadow.worldToClip;
    shadow.texelSize = texel;
    return shadow;
}
