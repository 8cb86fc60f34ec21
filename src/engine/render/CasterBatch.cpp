/*
 * Moves each caster's vertices to world space once, then keeps the triangles that face the sun, in
 * one list for what moves and one for what is kept. Finish joins the two into a single index
 * array, so a frame goes Clear, Add for each caster, Finish.
 */
#include "engine/render/CasterBatch.h"

#include <array>

#include "engine/render/Mesh.h"

void CasterBatch::Clear() {
    places_.Clear();
    indices_.clear();
    keptIndices_.clear();
}

void CasterBatch::Add(const MeshDraw& draw, const Mesh& mesh, Vec3 sunDirection, bool isKept) {
    const std::uint32_t first = AddPlaces(draw, mesh);
    std::vector<std::uint32_t>& target = isKept ? keptIndices_ : indices_;
    // A mirroring transform turns the winding round; its negative determinant turns the normal
    // back. Only the sign matters below.
    const float handedness = glm::determinant(glm::mat3(draw.localToWorld));
    const std::vector<std::uint32_t>& source = mesh.indices;
    for (std::size_t i = 0; i < source.size(); i += 3) {
        const std::array corners{first + source[i], first + source[i + 1], first + source[i + 2]};
        const Vec3 a = places_[corners[0]];
        const Vec3 front = glm::cross(places_[corners[1]] - a, places_[corners[2]] - a) * handedness;
        if (glm::dot(front, sunDirection) < 0) target.insert(target.end(), corners.begin(), corners.end());
    }
}

void CasterBatch::Finish() {
    moving_ = {0, static_cast<std::uint32_t>(indices_.size())};
    // With 300 moving and 120 kept indices the ranges are {0, 300} and {300, 120}.
    kept_ = {moving_.indexCount, static_cast<std::uint32_t>(keptIndices_.size())};
    indices_.insert(indices_.end(), keptIndices_.begin(), keptIndices_.end());
}

std::uint32_t CasterBatch::AddPlaces(const MeshDraw& draw, const Mesh& mesh) {
    const auto first = static_cast<std::uint32_t>(places_.Size());
    Vec3* out = places_.Append(mesh.vertices.size()).data();
    const glm::mat3 axes(draw.localToWorld);
    const Vec3 origin(draw.localToWorld[3]);
    for (const MeshVertex& vertex : mesh.vertices) *out++ = axes * vertex.position + origin;
    return first;
}
