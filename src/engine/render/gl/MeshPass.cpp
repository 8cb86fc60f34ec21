#include "engine/render/gl/MeshPass.h"

#include <cstddef>

#include "engine/render/PropertyBlock.h"

namespace {

using Vertex = MeshBatcher::Vertex;

constexpr int kMainTextureUnit = 0;
constexpr int kShadowMapUnit = 1;
constexpr int kMapSize = ShadowView::kMapSize;
constexpr std::array kBoxProperties{"_BoxCenter", "_BoxSize", "_BoxRotation", "_EdgeSmooth", "_InvertBox"};

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

void ApplyScene(const GlProgram& program, const Viewpoint& view, const Lighting& lighting, const ShadowView& shadow) {
    program.Set("worldToClip", view.WorldToClip());
    program.Set("worldToShadow", shadow.worldToMap);
    program.Set("eye", view.position);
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
                               {2, GL_FLOAT, offsetof(Vertex, uv)}}) {
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kMapSize, kMapSize);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
}

void MeshPass::DrawShadows(const MeshBatcher& meshes) {
    stream_.Upload(std::as_bytes(meshes.Vertices()), meshes.Indices());
    glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget_);
    glViewport(0, 0, kMapSize, kMapSize);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);

    // The outermost texels stay clear, so that what lies beyond the map is in the sun.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, kMapSize - 2, kMapSize - 2);
    shadowProgram_.Use();
    shadowProgram_.Set("worldToClip", meshes.Shadow().worldToClip);
    stream_.Draw(meshes.Casters().firstIndex, meshes.Casters().indexCount);
    glDisable(GL_SCISSOR_TEST);
}

void MeshPass::DrawLit(const MeshBatcher& meshes, const Viewpoint& view, const Lighting& lighting) {
    glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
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
    std::optional<GlProgram>& program = programs_[(material.mainTexture ? 1 : 0) + (material.outsideBoxWash ? 2 : 0)];
    if (!program) {
        program.emplace("mesh", std::string(material.mainTexture ? "#define TEXTURED\n" : "") +
                                    (material.outsideBoxWash ? "#define BOX_BLEND\n" : ""));
    }
    return *program;
}

void MeshPass::ApplyMaterial(const GlProgram& program, const MeshDraw& draw) {
    SetEnabled(GL_BLEND, !draw.IsOpaque());
    glDepthMask(draw.IsOpaque());
    if (draw.material->mainTexture) textures_.Bind(draw.material->mainTexture);
    if (const auto& wash = draw.material->outsideBoxWash) {
        program.Set("outsideColor", Vec4(Rgb(*wash), wash->a));
        for (const char* name : kBoxProperties) {
            program.Set(name, draw.properties ? draw.properties->GetVector(name) : Vec4(0));
        }
    }
}
