#include "engine/render/gl/SpriteAtlas.h"

#include "engine/core/Screen.h"

namespace {

/// Repeats a cell's edge, so that filtering mixes in no neighbour.
constexpr int kMargin = 1;
/// A size serves until it is shrunk by almost two, which keeps sprites sharp.
constexpr float kMostShrinkage = 1.93F;

/// Small pages save memory, and a small screen shows nothing that would not fit on one.
int PageSizeForScreen() {
    constexpr int kSmallPage = 1024;
    return Screen::Height() <= kSmallPage ? kSmallPage : 2 * kSmallPage;
}

int LevelFor(float shrinkage) {
    if (shrinkage > 2 * kMostShrinkage) return 2;
    return shrinkage > kMostShrinkage ? 1 : 0;
}

}  // namespace

SpriteAtlas::SpriteAtlas() : pageSize_(PageSizeForScreen()), packer_(pageSize_) {
    Grow(1);
}

const SpriteAtlas::Region& SpriteAtlas::Find(const Sprite& sprite, float shrinkage) {
    if (sprite.Id() >= sprites_.size()) sprites_.resize(sprite.Id() + 1);
    Levels& levels = sprites_[sprite.Id()];
    const int level = LevelFor(shrinkage);
    if (!levels[level]) Load(sprite, level, levels);
    return *levels[level];
}

void SpriteAtlas::Load(const Sprite& sprite, int wantedLevel, Levels& levels) {
    // A picture drawn at half size needs no full one until it is shown larger.
    const int first = wantedLevel > 0 && sprite.HasHalfSize() ? 1 : 0;
    Bitmap pixels = first > 0 ? sprite.LoadHalfSizePixels() : sprite.LoadPixels();
    pixels.Premultiply();
    Vec2 exactSize = first > 0 ? sprite.Size() / 2.0F : Vec2(pixels.Width(), pixels.Height());
    for (int level = first; level < std::ssize(levels); ++level, pixels = pixels.Halved(), exactSize /= 2) {
        if (!levels[level] && (level > 0 || wantedLevel == 0)) levels[level] = Pack(pixels, exactSize);
    }
}

/// `exactSize` is how much of `pixels` is the sprite, since halving rounds up.
SpriteAtlas::Region SpriteAtlas::Pack(const Bitmap& pixels, Vec2 exactSize) {
    const Vec2i size = Vec2i(pixels.Width(), pixels.Height()) + 2 * kMargin;
    if (std::max(size.x, size.y) > pageSize_) return Pack(pixels.Halved(), exactSize / 2.0F);
    const ShelfPacker::Spot spot = packer_.Place(size.x, size.y);
    if (packer_.PageCount() > pages_) Grow(packer_.PageCount());

    Bind();
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, spot.x, spot.y, spot.page, size.x, size.y, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.Padded(kMargin, size.x, size.y).Data());
    // The top row was stored first, so v runs backwards.
    const auto page = static_cast<float>(pageSize_);
    return {(Vec2(spot.x + kMargin, spot.y + kMargin) + Vec2(0, exactSize.y)) / page,
            Vec2(exactSize.x, -exactSize.y) / page, static_cast<float>(spot.page)};
}

void SpriteAtlas::Grow(int pages) {
    const GlTexture old = std::exchange(texture_, GlTexture());
    Bind();
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, pageSize_, pageSize_, pages);
    SetSampling(GL_TEXTURE_2D_ARRAY, GL_LINEAR, GL_CLAMP_TO_EDGE);

    const GlFramebuffer source;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    for (int page = 0; page < pages_; ++page) {
        glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, old, 0, page);
        glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, page, 0, 0, pageSize_, pageSize_);
    }
    pages_ = pages;
}
