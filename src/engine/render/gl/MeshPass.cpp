/*
 * Draws the batches of a MeshBatcher in two steps. DrawShadows has to come first in a frame, since
 * it sizes and fills the shadow map that DrawLit reads. Each step uploads its geometry once into
 * its own stream and then draws index ranges of it. The areas that moving casters covered are kept
 * until the next frame, which restores them from the kept map.
 */
#include "engine/render/gl/MeshPass.h"

#include <cstddef>

#include "engine/render/PropertyBlock.h"

namespace {

using Vertex = MeshBatcher::Vertex;

// It is not handed to the programs here: a sampler that is never set reads unit 0, so this has to
// stay 0.
constexpr int kMainTextureUnit = 0;
constexpr int kShadowMapUnit = 1;
constexpr Rect kWholeMap{{0, 0}, {1, 1}};
constexpr std::array kBoxProperties{"_BoxCenter", "_BoxSize", "_BoxRotation", "_EdgeSmooth", "_InvertBox"};

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

// Uniforms belong to a program, so this runs for each batch, after the batch's program is put in
// use.
void ApplyScene(const GlProgram& program, const Viewpoint& view, const Lighting& lighting, const ShadowView& shadow) {
    program.Set("worldToClip", view.WorldToClip());
    program.Set("worldToShadow", shadow.worldToMap);
    program.Set("eye", view.position);
    // The shader wants the way towards the sun, so a direction of (0, -2, 0) becomes (0, 1, 0). A
    // direction of zero length cannot be normalized.
    program.Set("toSun", -glm::normalize(lighting.sunDirection));
    program.Set("sunColor", Rgb(lighting.sun));
    program.Set("skyColor", Rgb(lighting.sky));
    program.Set("groundColor", Rgb(lighting.ground));
    program.Set("shadowMap", kShadowMapUnit);
    program.Set("shadowTexelSize", shadow.texelSize);
}

}  // namespace

MeshPass::MeshPass()
    : stream_(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                               {4, GL_BYTE, offsetof(Vertex, normalAndLit)},
                               {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                               {2, GL_FLOAT, offsetof(Vertex, uv)}}),
      casterStream_(sizeof(Vec3), {{3, GL_FLOAT, 0}}) {}

void MeshPass::DrawShadows(const MeshBatcher& meshes) {
    const CasterBatch& casters = meshes.Casters();
    casterStream_.Upload(std::as_bytes(casters.Places()), casters.Indices());
    glDisable(GL_BLEND);
    // Blended batches and sprites leave depth writes off, and that would stop the clears as well
    // as the casters. The clear of the scene's depth that follows in GpuDevice relies on this too.
    glDepthMask(GL_TRUE);
    shadowProgram_.Use();
    shadowProgram_.Set("worldToClip", meshes.Shadow().worldToClip);
    shadowMaps_.Resize(meshes.Shadow().mapSize);

    // The kept map is touched only when it starts over or gains casters. In other frames its
    // drawing is skipped, and just the areas of the last moving casters are restored.
    const bool keptMapChanges = meshes.KeptMapStartsOver() || casters.Kept().indexCount > 0;
    if (keptMapChanges) {
        shadowMaps_.BindKept();
        if (meshes.KeptMapStartsOver()) glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(casters.Kept());
    }
    // What moved in the last frame is wiped out where it was, and drawn where it is. Elsewhere the map still is the
    // kept one.
    if (keptMapChanges) {
        // A change to the kept map may lie anywhere in it, so the whole of it is copied.
        shadowMaps_.Restore(std::span(&kWholeMap, 1));
    } else {
        shadowMaps_.Restore(lastCastersAreas_);
    }
    // Restore has left the map that the scene reads bound, so these never reach the kept one.
    DrawCasters(casters.Moving());
    lastCastersAreas_.assign(meshes.CastersAreas().begin(), meshes.CastersAreas().end());
}

void MeshPass::DrawCasters(const CasterBatch::Range& casters) {
    const int size = shadowMaps_.Size();
    glEnable(GL_SCISSOR_TEST);
    // A map of 1024 texels is drawn from texel 1 to 1022 on each axis. The scissor is switched off
    // afterwards because it would also cut the clears and the copies between the maps.
    glScissor(1, 1, size - 2, size - 2);
    casterStream_.Draw(casters.firstIndex, casters.indexCount);
    glDisable(GL_SCISSOR_TEST);
}

void MeshPass::DrawLit(const MeshBatcher& meshes, const Viewpoint& view, const Lighting& lighting) {
    stream_.Upload(std::as_bytes(meshes.Vertices()), meshes.Indices());
    glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMaps_.Texture());
    // The texture cache binds to the active unit. Were the shadow map's unit still active, a
    // material's texture would take its place.
    glActiveTexture(GL_TEXTURE0 + kMainTextureUnit);
    for (const MeshBatcher::Batch& batch : meshes.Batches()) {
        const GlProgram& program = ProgramFor(*batch.first->material);
        program.Use();
        ApplyScene(program, view, lighting, meshes.Shadow());
        ApplyMaterial(program, *batch.first);
        stream_.Draw(batch.firstIndex, batch.indexCount);
    }
}

const GlProgram& MeshPass::ProgramFor(const Material& material) {
    // Texture adds 1 and wash adds 2, so a material with both uses slot 3. The same two conditions
    // choose the defines below and have to stay in step with this index.
    std::optional<GlProgram>& program = programs_[(material.mainTexture ? 1 : 0) + (material.outsideBoxWash ? 2 : 0)];
    if (!program) {
        program.emplace("mesh", std::string(material.mainTexture ? "#define TEXTURED\n" : "") +
                                    (material.outsideBoxWash ? "#define BOX_BLEND\n" : ""));
    }
    return *program;
}

void MeshPass::ApplyMaterial(const GlProgram& program, const MeshDraw& draw) {
    SetEnabled(GL_BLEND, !draw.IsOpaque());
    // A blended batch is still tested against depth but writes none, so it does not hide what is
    // drawn after it.
    glDepthMask(draw.IsOpaque());
    if (draw.material->mainTexture) textures_.Bind(draw.material->mainTexture);
    if (const auto& wash = draw.material->outsideBoxWash) {
        program.Set("outsideColor", Vec4(Rgb(*wash), wash->a));
        for (const char* name : kBoxProperties) {
            // A program keeps its uniforms between batches, so a draw without properties sets
            // zeros rather than inherit the last draw's box.
            program.Set(name, draw.properties ? draw.properties->GetVector(name) : Vec4(0));
        }
    }
}
