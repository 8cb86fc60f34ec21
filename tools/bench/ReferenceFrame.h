#pragma once

#include "engine/core/Math.h"
#include "engine/render/gl/GlObject.h"

/// A yardstick for the machine, drawn in plain OpenGL ES so that no change to the engine can move it: 1,500 instanced
/// lit boxes with a 1024 shadow map and four samples a pixel, under three blended layers that fill the screen.
class ReferenceFrame {
public:
    /// Needs a current context for as long as it lives.
    explicit ReferenceFrame(Vec2i size);
    ~ReferenceFrame();

    void DrawAndWait() const;

private:
    void AttachTargets() const;
    void DrawShadows() const;
    void DrawScene() const;
    void DrawLayers() const;
    void DrawBoxes(GLuint program, const Mat4& worldToClip) const;

    Vec2i size_;
    GLuint shadowProgram_;
    GLuint boxProgram_;
    GLuint layerProgram_;
    GlVertexArray noAttributes_;
    GlTexture shadowMap_;
    GlTexture layerTexture_;
    GlRenderbuffer sceneColor_;
    GlRenderbuffer sceneDepth_;
    GlRenderbuffer pictureColor_;
    GlFramebuffer shadow_;
    GlFramebuffer scene_;
    GlFramebuffer picture_;
};
