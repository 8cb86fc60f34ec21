#pragma once

#include <array>
#include <optional>

#include "engine/render/MeshBatcher.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/render/gl/TriangleStream.h"

/// Draws a frame's batched meshes: first into the shadow map, then, lit, into the bound target.
class MeshPass {
public:
    MeshPass();

    /// Takes in the frame's meshes, and leaves the shadow map bound as the target.
    void DrawShadows(const MeshBatcher& meshes);
    void DrawLit(const MeshBatcher& meshes, const Viewpoint& view, const Lighting& lighting);
    int TakeDrawCalls() { return stream_.TakeDrawCalls(); }

private:
    const GlProgram& ProgramFor(const Material& material);
    void ApplyMaterial(const GlProgram& program, const MeshDraw& draw);

    TriangleStream stream_;
    GlTexture shadowMap_;
    GlFramebuffer shadowTarget_;
    GlProgram shadowProgram_{"shadow"};
    std::array<std::optional<GlProgram>, 4> programs_;  ///< Compiled on first use.
    TextureCache textures_;
};
