#pragma once

#include <span>

#include "engine/core/Geometry.h"
#include "engine/render/gl/GlObject.h"

/// Two depth maps of the sun's view: one that keeps what stands still, and the one that the scene reads, which is the
/// kept one with what moves drawn over it.
class ShadowMaps {
public:
    /// Makes them `size` texels a side, unless they are already.
    void Resize(int size);
    int Size() const { return size_; }

    /// Directs drawing into the kept map.
    void BindKept() const;
    /// Brings these areas of the kept map, in its u and v, into the one the scene reads, and directs drawing there.
    void Restore(std::span<const Rect> mapAreas) const;
    /// The map that the scene reads.
    GLuint Texture() const { return read_; }

private:
    void Attach(GLuint framebuffer, GLuint texture) const;

    int size_ = 0;
    GlTexture kept_;
    GlTexture read_;
    GlFramebuffer keptTarget_;
    GlFramebuffer readTarget_;
};
