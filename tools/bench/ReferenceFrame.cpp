/*
 * Draws a fixed scene in three passes and waits until it is finished. The shadow pass fills a
 * depth map from the sun, the scene pass reads that map while drawing into multisampled buffers
 * and then resolves them into the picture, and the layer pass blends over the result. The passes
 * hand on bound framebuffers and OpenGL state, so their order in `DrawAndWait` must stay.
 */
#include "bench/ReferenceFrame.h"

#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "bench/ReferenceShaders.h"
#include "engine/core/Errors.h"

namespace {

constexpr int kBoxes = 1500;
constexpr int kBoxVertices = 36;
constexpr int kShadowMapSize = 1024;
constexpr int kSamples = 4;
constexpr int kLayers = 3;
constexpr int kLayerTextureSize = 256;
// Read as bytes on a little-endian machine, this is 16 for each colour and 32 for alpha. A layer
// so keeps 1 - 32/255, or about 87%, of what lies under it, and three layers keep about 67%.
constexpr std::uint32_t kLayerTexel = 0x20101010;

// The field is 30 boxes by 50, so its corners lie about 29 units from the middle and fit the 30 to
// each side. The eye lies along (1, 2, -1), the direction by which the box shader lights its
// faces, so the two must change together.
Mat4 WorldToSun() {
    return glm::ortho(-30.0F, 30.0F, -30.0F, 30.0F, 1.0F, 100.0F) * glm::lookAt(Vec3(20, 40, -20), Vec3(0), kUp);
}

/// The field of boxes just fills the picture.
Mat4 WorldToClip(Vec2 size) {
    return glm::perspective(glm::radians(30.0F), size.x / size.y, 10.0F, 200.0F) *
           glm::lookAt(Vec3(0, 80, -35), Vec3(0, 0, -2), kUp);
}

// A source that does not compile makes the link fail, which `Link` checks. Deleting the shader
// here only marks it, and it lives on until its program is deleted.
void AttachShader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint Link(const char* vertexSource, const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, vertexSource);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw FatalError("The reference frame's shaders do not link");
    return program;
}

// Works on the framebuffer bound at the time, so the caller binds it first. Zero `samples` gives
// an ordinary buffer.
void AttachBuffer(GLenum attachment, GLuint buffer, GLenum format, Vec2i size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

ReferenceFrame::ReferenceFrame(Vec2i size)
    : size_(size),
      shadowProgram_(Link(ReferenceShaders::kBoxVertex, ReferenceShaders::kShadowFragment)),
      boxProgram_(Link(ReferenceShaders::kBoxVertex, ReferenceShaders::kBoxFragment)),
      layerProgram_(Link(ReferenceShaders::kLayerVertex, ReferenceShaders::kLayerFragment)) {
    const std::vector texels(kLayerTextureSize * kLayerTextureSize, kLayerTexel);
    glBindTexture(GL_TEXTURE_2D, layerTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kLayerTextureSize, kLayerTextureSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.data());
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_CLAMP_TO_EDGE);

    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // The box shader reads this map through a `sampler2DShadow`, which needs the comparison
    // switched on.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    AttachTargets();
}

ReferenceFrame::~ReferenceFrame() {
    // The programs are held as plain numbers, so they are deleted by hand.
    for (const GLuint program : {shadowProgram_, boxProgram_, layerProgram_}) glDeleteProgram(program);
}

void ReferenceFrame::AttachTargets() const {
    glBindFramebuffer(GL_FRAMEBUFFER, shadow_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, scene_);
    AttachBuffer(GL_COLOR_ATTACHMENT0, sceneColor_, GL_RGBA8, size_, kSamples);
    AttachBuffer(GL_DEPTH_ATTACHMENT, sceneDepth_, GL_DEPTH_COMPONENT24, size_, kSamples);
    glBindFramebuffer(GL_FRAMEBUFFER, picture_);
    AttachBuffer(GL_COLOR_ATTACHMENT0, pictureColor_, GL_RGBA8, size_, 0);
}

void ReferenceFrame::DrawAndWait() const {
    // The shaders make their vertices from the vertex number, so the vertex array stays empty.
    glBindVertexArray(noAttributes_);
    // No sampler is given a unit, and samplers start out at unit 0, so the textures must be bound
    // there.
    glActiveTexture(GL_TEXTURE0);
    // Set anew on every call: the last one left blending on and the depth test off, and game
    // frames may have been drawn since. Without the depth mask, the depth clears would do nothing.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    DrawShadows();
    DrawScene();
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    DrawLayers();
    glFinish();
}

void ReferenceFrame::DrawShadows() const {
    glBindFramebuffer(GL_FRAMEBUFFER, shadow_);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Passing the sun's matrix as `worldToClip` lets the same vertex shader draw the field as the
    // sun sees it.
    DrawBoxes(shadowProgram_, WorldToSun());
}

void ReferenceFrame::DrawScene() const {
    glBindFramebuffer(GL_FRAMEBUFFER, scene_);
    glViewport(0, 0, size_.x, size_.y);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    DrawBoxes(boxProgram_, WorldToClip(size_));
    // Only the draw target changes, so the blit still reads from `scene_` and resolves its
    // samples. `picture_` then stays bound for the layers.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture_);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void ReferenceFrame::DrawLayers() const {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(layerProgram_);
    glBindTexture(GL_TEXTURE_2D, layerTexture_);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 3, kLayers);
}

void ReferenceFrame::DrawBoxes(GLuint program, const Mat4& worldToClip) const {
    const Mat4 worldToSun = WorldToSun();
    glUseProgram(program);
    glUniformMatrix4fv(glGetUniformLocation(program, "worldToClip"), 1, GL_FALSE, &worldToClip[0].x);
    // The shadow program has no use for this matrix. Should its location be -1, OpenGL ignores the
    // call.
    glUniformMatrix4fv(glGetUniformLocation(program, "worldToSun"), 1, GL_FALSE, &worldToSun[0].x);
    // 1,500 boxes of 36 vertices make 18,000 triangles in one call.
    glDrawArraysInstanced(GL_TRIANGLES, 0, kBoxVertices, kBoxes);
}
