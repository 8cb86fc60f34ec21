#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/MeshBatcher.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/ShadowMaps.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/render/gl/TriangleStream.h"

/// Draws a frame's batched meshes: first into the shadow map, then, lit, into the bound target. The shadow map keeps
/// what stands still, and only the area where something moves is redrawn.
class MeshPass {
public:
    MeshPass();

    /// Draws what the shadow map takes of the frame's meshes, and leaves the map bound as the target.
    void DrawShadows(const MeshBatcher& meshes);
    void DrawLit(const MeshBatcher& meshes, const Viewpoint& view, const Lighting& lighting);
    int TakeDrawCalls() { return stream_.TakeDrawCalls() + casterStream_.TakeDrawCalls(); }

private:
    /// Within the outermost texels, which stay clear, so that what lies beyond the map is in the sun.
    void DrawCasters(const CasterBatch::Range& casters);
    const GlProgram& ProgramFor(const Material& material);
    void ApplyMaterial(const GlProgram& program, const MeshDraw& draw);

    TriangleStream stream_;
    TriangleStream casterStream_;
    ShadowMaps shadowMaps_;
    std::vector<Rect> lastCastersAreas_;  ///< Where the last frame drew what moves, in the map's u and v.
    GlProgram shadowProgram_{"shadow"};
    std::array<std::optional<GlProgram>, 4> programs_;  ///< Compiled on first use.
    TextureCache textures_;
};
