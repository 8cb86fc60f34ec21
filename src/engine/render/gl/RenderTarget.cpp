/*
 * Holds a framebuffer whose storage is made by the first Bind with a real size and made again
 * whenever the size changes. A flat target gets a colour renderbuffer; a scene target gets a
 * texture and a depth renderbuffer.
 */
#include "engine/render/gl/RenderTarget.h"

void RenderTarget::Bind(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Set even when the size is unchanged, since other targets set their own viewport.
    glViewport(0, 0, width, height);
    if (width == width_ && height == height_) return;
    // The attach functions take their size from these fields, so they are updated first.
    width_ = width;
    height_ = height;
    if (kind_ == Kind::Flat) return Attach(GL_COLOR_ATTACHMENT0, color_, GL_RGBA8);
    AttachPicture();
    Attach(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT24);
}

Bitmap RenderTarget::Read() const {
    Bitmap picture(width_, height_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
    // GL delivers the bottom row first.
    picture.FlipVertically();
    return picture;
}

void RenderTarget::DiscardDepth() const {
    constexpr GLenum kDepth = GL_DEPTH_ATTACHMENT;
    // Invalidation acts on the bound framebuffer. This one stays bound afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &kDepth);
}

void RenderTarget::Attach(GLenum attachment, GLuint buffer, GLenum format) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void RenderTarget::AttachPicture() const {
    glBindTexture(GL_TEXTURE_2D, picture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Only level 0 exists, and the default minifying filter would need mipmaps.
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
}
