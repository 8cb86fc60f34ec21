#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/FloorCover.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/ShadowView.h"
#include "engine/render/StillCasters.h"

/// Culls and sorts a frame's meshes and merges them into one buffer in world space, with materials and
/// tints worked into the vertex colours. With models this small that is quicker than a draw call each,
/// and a whole scene takes three: shadows, solids and glass. The shadow map keeps what stands still, so a frame
/// gives it only what moves, and what has come to rest since the last.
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
    /// The camera's triangles, then those of the shadow map: what moves, then what the kept map takes in.
    std::span<const std::uint32_t> Indices() const { return indices_; }
    std::span<const Batch> Batches() const { return batches_; }
    const Batch& Casters() const { return casters_; }
    const Batch& KeptCasters() const { return keptCasters_; }
    /// Whether the kept map has to be cleared before it takes in `KeptCasters`, which are then all that it holds.
    bool KeptMapStartsOver() const { return keptMapStartsOver_; }
    /// Where `Casters` fall in the map, in its u and v: a few rectangles, none overlapping another, so that the map
    /// need only be wiped where something moved.
    std::span<const Rect> CastersAreas() const { return castersAreas_; }
    const ShadowView& Shadow() const { return shadow_; }

private:
    struct Entry {
        const MeshDraw* draw;
        bool isSeen;
        bool castsNow;  ///< Whether it goes into a shadow map in this frame.
        float order;
        const Mesh* seenMesh;  ///< The distant version when the mesh looks small.
        StillCasters::Kind stillness;
    };

    /// Which of a mesh's triangles go where.
    struct Passes {
        Vec3 eye;
        Vec3 sunDirection;
        bool toCamera;
        std::vector<std::uint32_t>* toShadow;
    };

    void Cull(const RenderQueue& queue, const Lighting& lighting);
    void SortCasters(const Lighting& lighting, const Bounds& ground);
    Bounds Ground(const RenderQueue& queue, const Lighting& lighting) const;
    Rect MapArea(const Bounds& box) const;
    void AddMesh(const Entry& entry, const Mesh& mesh, const Passes& passes);
    /// The coarsest version that may cast the entry's shadow.
    static const Mesh& CasterMesh(const Entry& entry);
    std::uint32_t AddVertices(const MeshDraw& draw, const Mesh& mesh);
    /// For a mesh that only casts: the shadow map reads nothing but the place.
    std::uint32_t AddPlaces(const MeshDraw& draw, const Mesh& mesh);
    void AddTriangles(const Entry& entry, const Mesh& mesh, std::uint32_t firstVertex, const Passes& passes);
    void ExtendBatches(const MeshDraw& draw, std::uint32_t firstIndex);
    /// Puts the indices at the end of `Indices`.
    Batch Append(const std::vector<std::uint32_t>& indices);

    FloorCover floors_;
    std::vector<Entry> entries_;
    std::vector<Vertex> vertices_;  ///< Only ever grows; the first `vertexCount_` are this frame's.
    std::size_t vertexCount_ = 0;
    std::vector<std::uint32_t> indices_;
    std::vector<std::uint32_t> casterIndices_;
    std::vector<std::uint32_t> keptIndices_;
    std::vector<Batch> batches_;
    Batch casters_{};
    Batch keptCasters_{};
    ShadowView shadow_;
    StillCasters stillness_;
    bool keptMapStartsOver_ = true;
    std::vector<Rect> castersAreas_;
};
