#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlObject.h"

/// A picture on the GPU to draw into.
class RenderTarget {
public:
    enum class Kind {
        Scene,  ///< Multisampled, with depth.
        Flat,
    };

    explicit RenderTarget(Kind kind) : kind_(kind) {}

    /// Directs drawing here. The picture is lost when the size changes.
    void Bind(int width, int height);
    /// Copies the picture, and so resolves its samples, into another framebuffer.
    void CopyTo(GLuint framebuffer, Vec2i origin = {}) const;
    Bitmap Read() const;
    GLuint Framebuffer() const { return framebuffer_; }

private:
    void Attach(GLenum attachment, GLuint buffer, GLenum format) const;

    Kind kind_;
    int width_ = 0;
    int height_ = 0;
    GlFramebuffer framebuffer_;
    GlRenderbuffer color_;
    GlRenderbuffer depth_;
};
