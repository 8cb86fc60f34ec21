#pragma once

#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/gl/GlObject.h"

/// The GPU's copies of the textures that materials show.
class TextureCache {
public:
    /// Uploads the texture first when it is new or was applied again.
    void Bind(const std::shared_ptr<const Texture>& texture);

private:
    struct Copy {
        std::weak_ptr<const Texture> source;
        int revision = -1;
        GlTexture texture;
    };

    std::vector<Copy> copies_;
};
