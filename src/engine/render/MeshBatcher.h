#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/FloorCover.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/ShadowView.h"

/// Culls and sorts a frame's meshes and merges them into one buffer in world space, with materials and
/// tints worked into the vertex colours. With models this small that is quicker than a draw call each,
/// and a whole scene takes three: shadows, solids and glass.
class MeshBatcher {
public:
    struct Vertex {
        Vec3 position;
        std::array<std::int8_t, 4> normalAndLit;
        Pixel color;  ///< Premultiplied.
        Vec2 uv;
    };

    /// A range of `Indices` that one draw call covers.
    struct Batch {
        const MeshDraw* first;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };

    void Build(const RenderQueue& queue, const Lighting& lighting);

    std::span<const Vertex> Vertices() const { return {vertices_.data(), vertexCount_}; }
    /// The camera's triangles, then those of the shadow map.
    std::span<const std::uint32_t> Indices() const { return indices_; }
    std::span<const Batch> Batches() const { return batches_; }
    const Batch& Casters() const { return casters_; }
    const ShadowView& Shadow() const { return shadow_; }

private:
    struct Entry {
        const MeshDraw* draw;
        bool isSeen;
        bool isCaster;
        float order;
        const Mesh* seenMesh;  ///< The distant version when the mesh looks small.
    };

    /// Which of a mesh's triangles go where.
    struct Passes {
        Vec3 eye;
        Vec3 sunDirection;
        bool toCamera;
        bool toShadow;
    };

    void Cull(const RenderQueue& queue, const Lighting& lighting);
    void AddMesh(const Entry& entry, const Mesh& mesh, const Passes& passes);
    std::uint32_t AddVertices(const MeshDraw& draw, const Mesh& mesh);
    void AddTriangles(const Entry& entry, const Mesh& mesh, std::uint32_t firstVertex, const Passes& passes);
    void ExtendBatches(const MeshDraw& draw, std::uint32_t firstIndex);

    FloorCover floors_;
    std::vector<Entry> entries_;
    std::vector<Vertex> vertices_;  ///< Only ever grows; the first `vertexCount_` are this frame's.
    std::size_t vertexCount_ = 0;
    std::vector<std::uint32_t> indices_;
    std::vector<std::uint32_t> casterIndices_;
    std::vector<Batch> batches_;
    Batch casters_{};
    ShadowView shadow_;
};
