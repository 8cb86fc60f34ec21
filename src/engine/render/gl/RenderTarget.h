#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlObject.h"

/// A picture on the GPU to draw into.
class RenderTarget {
public:
    enum class Kind {
        Scene,  ///< With depth, and a picture that a later pass can read.
        Flat,
    };

    explicit RenderTarget(Kind kind) : kind_(kind) {}

    /// Directs drawing here. The picture is lost when the size changes.
    void Bind(int width, int height);
    Bitmap Read() const;
    GLuint Framebuffer() const { return framebuffer_; }
    /// The picture of a scene target, to read from once it is drawn.
    GLuint Picture() const { return picture_; }
    /// Tells the GPU that the depth need not be kept once the scene is drawn, which spares a tiled GPU its store.
    void DiscardDepth() const;

private:
    void Attach(GLenum attachment, GLuint buffer, GLenum format) const;
    void AttachPicture() const;

    Kind kind_;
    int width_ = 0;
    int height_ = 0;
    GlFramebuffer framebuffer_;
    GlRenderbuffer color_;
    GlRenderbuffer depth_;
    GlTexture picture_;
};
