#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ShelfPacker.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/GlObject.h"

/// Every sprite and glyph drawn so far, on the pages of one array texture, so that none breaks a batch.
/// In place of mipmaps it holds a sprite in up to three sizes, and the full one only once it has been drawn that large.
class SpriteAtlas {
public:
    /// A sprite's point `uv` lies at `origin + uv * size`.
    struct Region {
        Vec2 origin;
        Vec2 size;
        float page;
    };

    SpriteAtlas();

    /// The size that suits a sprite with so many of its pixels to one of the screen's. Loads and packs it if need be.
    const Region& Find(const Sprite& sprite, float shrinkage);
    void Bind() const { glBindTexture(GL_TEXTURE_2D_ARRAY, texture_); }

private:
    /// Full, half and quarter size.
    using Levels = std::array<std::optional<Region>, 3>;

    void Load(const Sprite& sprite, int wantedLevel, Levels& levels);
    Region Pack(const Bitmap& pixels, Vec2 exactSize);
    void Grow(int pages);

    int pageSize_;
    GlTexture texture_;
    int pages_ = 0;
    ShelfPacker packer_;
    std::vector<Levels> sprites_;  ///< By id.
};
