/*
 * Keeps one GL texture for each source texture in use and uploads it again when the source's
 * revision changes. Sources are held weakly, so the cache does not keep them alive, and copies of
 * expired ones are deleted at the next Bind.
 */
#include "engine/render/gl/TextureCache.h"

#include <algorithm>

namespace {

void Upload(const Texture& texture) {
    Bitmap pixels = texture.Pixels();
    pixels.Premultiply();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.Data());
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, texture.GetWrap() == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace

void TextureCache::Bind(const std::shared_ptr<const Texture>& texture) {
    std::erase_if(copies_, [](const Copy& copy) { return copy.source.expired(); });
    const auto found = std::ranges::find_if(copies_, [&](const Copy& copy) { return copy.source.lock() == texture; });
    Copy& copy = found != copies_.end() ? *found : copies_.emplace_back();
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    // A new copy starts at revision -1, so it is uploaded as long as no texture reports that
    // number itself.
    if (copy.revision == texture->Revision()) return;
    copy.source = texture;
    copy.revision = texture->Revision();
    Upload(*texture);
}
