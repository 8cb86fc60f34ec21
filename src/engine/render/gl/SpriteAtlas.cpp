#include "engine/render/gl/SpriteAtlas.h"

namespace {

constexpr int kPageSize = 2048;
constexpr int kLevels = 3;
/// One texel of the smallest level. Cells are multiples of it and have it as a margin, so no level mixes two.
constexpr int kGrain = 1 << (kLevels - 1);

int CellSize(int pixels) {
    return (pixels + kGrain - 1) / kGrain * kGrain + 2 * kGrain;
}

}  // namespace

SpriteAtlas::SpriteAtlas() : packer_(kPageSize) {
    Grow(1);
}

const SpriteAtlas::Region& SpriteAtlas::Find(const Sprite& sprite) {
    if (sprite.Id() >= regions_.size()) regions_.resize(sprite.Id() + 1);
    std::optional<Region>& region = regions_[sprite.Id()];
    if (!region) region = Pack(sprite.LoadPixels());
    return *region;
}

SpriteAtlas::Region SpriteAtlas::Pack(Bitmap pixels) {
    pixels.Premultiply();
    while (CellSize(pixels.Width()) > kPageSize || CellSize(pixels.Height()) > kPageSize) pixels = pixels.Halved();
    Bitmap cell = pixels.Padded(kGrain, CellSize(pixels.Width()), CellSize(pixels.Height()));
    const ShelfPacker::Spot spot = packer_.Place(cell.Width(), cell.Height());
    if (packer_.PageCount() > pages_) Grow(packer_.PageCount());

    Bind();
    for (int level = 0; level < kLevels; ++level, cell = cell.Halved()) {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, spot.x >> level, spot.y >> level, spot.page, cell.Width(),
                        cell.Height(), 1, GL_RGBA, GL_UNSIGNED_BYTE, cell.Data());
    }
    // The top row was stored first, so v runs backwards.
    return {Vec2(spot.x + kGrain, spot.y + kGrain + pixels.Height()) / static_cast<float>(kPageSize),
            Vec2(pixels.Width(), -pixels.Height()) / static_cast<float>(kPageSize), static_cast<float>(spot.page)};
}

void SpriteAtlas::Grow(int pages) {
    const GlTexture old = std::exchange(texture_, GlTexture());
    Bind();
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, kLevels, GL_RGBA8, kPageSize, kPageSize, pages);
    SetSampling(GL_TEXTURE_2D_ARRAY, GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE);

    const GlFramebuffer source;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    for (int page = 0; page < pages_; ++page) {
        for (int level = 0; level < kLevels; ++level) {
            glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, old, level, page);
            glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, page, 0, 0, kPageSize >> level, kPageSize >> level);
        }
    }
    pages_ = pages;
}
