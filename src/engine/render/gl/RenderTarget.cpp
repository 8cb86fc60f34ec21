#include "engine/render/gl/RenderTarget.h"

namespace {

constexpr int kSceneSamples = 4;  // Every OpenGL ES 3.0 device has this many.

}  // namespace

void RenderTarget::Bind(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width, height);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    Attach(GL_COLOR_ATTACHMENT0, color_, GL_RGBA8);
    if (kind_ == Kind::Scene) Attach(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT24);
}

void RenderTarget::CopyTo(GLuint framebuffer, Vec2i origin) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, width_, height_, origin.x, origin.y, origin.x + width_, origin.y + height_,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap RenderTarget::Read() const {
    Bitmap picture(width_, height_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
    picture.FlipVertically();
    return picture;
}

void RenderTarget::Attach(GLenum attachment, GLuint buffer, GLenum format) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kind_ == Kind::Scene ? kSceneSamples : 0, format, width_,
                                     height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}
