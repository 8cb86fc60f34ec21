#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ShelfPacker.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/GlObject.h"

/// Every sprite and glyph drawn so far, on the pages of one array texture, so that none breaks a batch.
class SpriteAtlas {
public:
    /// A sprite's point `uv` lies at `origin + uv * size`.
    struct Region {
        Vec2 origin;
        Vec2 size;
        float page;
    };

    SpriteAtlas();

    /// Loads and packs the sprite when it is first asked for.
    const Region& Find(const Sprite& sprite);
    void Bind() const { glBindTexture(GL_TEXTURE_2D_ARRAY, texture_); }

private:
    Region Pack(Bitmap pixels);
    void Grow(int pages);

    GlTexture texture_;
    int pages_ = 0;
    ShelfPacker packer_;
    std::vector<std::optional<Region>> regions_;  ///< By sprite id.
};
