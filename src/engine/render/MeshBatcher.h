#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/CasterBatch.h"
#include "engine/render/FloorCover.h"
#include "engine/render/FrameArray.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/ShadowView.h"
#include "engine/render/StillCasters.h"

/// Culls and sorts a frame's meshes and merges them into one buffer in world space, with materials and
/// tints worked into the vertex colours. With models this small that is quicker than a draw call each,
/// and a whole scene takes three: shadows, solids and glass. The shadow map keeps what stands still, so a frame
/// gives it only what moves, and what has come to rest since the last.
///
/// The shadow map's triangles are laid out first and the camera's after, so that the GPU can draw the map while
/// the CPU lays out the rest.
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

    /// Culls and sorts the frame's meshes, and lays out what goes into the shadow map.
    void BuildShadows(const RenderQueue& queue, const Lighting& lighting);
    /// Then lays out what the camera sees.
    void BuildCamera(const RenderQueue& queue);
    void Build(const RenderQueue& queue, const Lighting& lighting) {
        BuildShadows(queue, lighting);
        BuildCamera(queue);
    }
    /// Whether the camera sees any mesh at all: known once the shadows are built.
    bool SeesAnything() const { return !entries_.empty(); }

    // The camera's.
    std::span<const Vertex> Vertices() const { return vertices_.View(); }
    std::span<const std::uint32_t> Indices() const { return indices_; }
    std::span<const Batch> Batches() const { return batches_; }

    // The shadow map's.
    const CasterBatch& Casters() const { return casters_; }
    /// Whether the kept map has to be cleared before it takes in the kept casters, which are then all that it holds.
    bool KeptMapStartsOver() const { return keptMapStartsOver_; }
    /// Where the moving casters fall in the map, in its u and v: a few rectangles, none overlapping another, so that
    /// the map need only be wiped where something moved.
    std::span<const Rect> CastersAreas() const { return castersAreas_; }
    const ShadowView& Shadow() const { return shadow_; }

private:
    struct Entry {
        const MeshDraw* draw;
        bool isSeen;
        bool castsNow;  ///< Whether it goes into a shadow map in this frame.
        float order;
        const Mesh* seenMesh;  ///< A coarse version when the mesh looks small.
        StillCasters::Kind stillness;
    };

    void Cull(const RenderQueue& queue, const Lighting& lighting);
    void SortCasters(const Lighting& lighting, const Bounds& ground);
    Bounds Ground(const RenderQueue& queue, const Lighting& lighting) const;
    Rect MapArea(const Bounds& box) const;
    /// The coarsest version that may cast the entry's shadow.
    static const Mesh& CasterMesh(const Entry& entry);
    std::uint32_t AddVertices(const MeshDraw& draw, const Mesh& mesh);
    /// Those that face the eye and no floor hides.
    void AddTriangles(const MeshDraw& draw, const Mesh& mesh, std::uint32_t firstVertex, Vec3 eye);
    void ExtendBatches(const MeshDraw& draw, std::uint32_t firstIndex);

    FloorCover floors_;
    std::vector<Entry> entries_;
    FrameArray<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    CasterBatch casters_;
    ShadowView shadow_;
    StillCasters stillness_;
    bool keptMapStartsOver_ = true;
    std::vector<Rect> castersAreas_;
};
