/*
 * Keeps two depth textures of the same size, each with its own framebuffer. Resize comes first, as
 * it makes their storage; BindKept then directs drawing into one, and Restore copies areas of it
 * into the other and leaves that one bound.
 */
#include "engine/render/gl/ShadowMaps.h"

void ShadowMaps::Resize(int size) {
    if (size == size_) return;
    size_ = size;
    // New textures, since a texture's storage cannot change its size.
    kept_ = GlTexture();
    read_ = GlTexture();
    Attach(keptTarget_, kept_);
    Attach(readTarget_, read_);
}

void ShadowMaps::BindKept() const {
    glBindFramebuffer(GL_FRAMEBUFFER, keptTarget_);
    glViewport(0, 0, size_, size_);
}

void ShadowMaps::Restore(std::span<const Rect> mapAreas) const {
    const auto texels = static_cast<float>(size_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, keptTarget_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, readTarget_);
    for (const Rect& area : mapAreas) {
        // Rounding outwards takes in partly covered texels: at 1024 texels, 0.1 to 0.2 becomes 102
        // to 205. An area wholly beyond the map is clamped to nothing and skipped.
        const Vec2i low(glm::floor(glm::clamp(area.min * texels, Vec2(0), Vec2(texels))));
        const Vec2i high(glm::ceil(glm::clamp(area.max * texels, Vec2(0), Vec2(texels))));
        if (low.x >= high.x || low.y >= high.y) continue;
        // Depth can only be copied unfiltered and between equal formats, which Attach ensures by
        // giving both maps the same one.
        glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, readTarget_);
    glViewport(0, 0, size_, size_);
}

void ShadowMaps::Attach(GLuint framebuffer, GLuint texture) const {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size_, size_);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Reads return the result of a depth comparison. OpenGL ES allows linear filtering of a depth
    // texture only in this mode.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}
