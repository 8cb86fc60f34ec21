#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/FrameArray.h"
#include "engine/render/RenderQueue.h"

/// The triangles that a frame draws into the shadow map: those of each caster that face the sun, with nothing of
/// their vertices but where they lie, which is all that a depth map reads.
class CasterBatch {
public:
    /// A range of `Indices` that one draw call covers.
    struct Range {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    void Clear();
    /// Adds a caster to what moves, or to what the kept map takes in.
    void Add(const MeshDraw& draw, const Mesh& mesh, Vec3 sunDirection, bool isKept);
    /// Puts the kept ones after those that move. Called once all are added.
    void Finish();

    std::span<const Vec3> Places() const { return places_.View(); }
    /// What moves, then what the kept map takes in.
    std::span<const std::uint32_t> Indices() const { return indices_; }
    const Range& Moving() const { return moving_; }
    const Range& Kept() const { return kept_; }

private:
    std::uint32_t AddPlaces(const MeshDraw& draw, const Mesh& mesh);

    FrameArray<Vec3> places_;
    std::vector<std::uint32_t> indices_;
    std::vector<std::uint32_t> keptIndices_;
    Range moving_;
    Range kept_;
};
