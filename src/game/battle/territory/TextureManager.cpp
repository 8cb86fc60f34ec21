/*
 * Turns owners into coloured pixels of a texture that the mesh's material shows. InitTexture must
 * come first, since painting without a texture does nothing.
 */
#include "game/battle/territory/TextureManager.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/battle/territory/TerritoryManager.h"

namespace {

Color ColorOf(int owner) {
    switch (owner) {
        case TerritoryManager::kPlayer: return {0.1F, 0.5F, 1.0F, 0.6F};
        case TerritoryManager::kEnemy: return {1.0F, 0.2F, 0.2F, 0.6F};
        default: return {0.7F, 0.7F, 0.7F, 0.3F};
    }
}

}  // namespace

void TextureManager::InitTexture(int x, int z) {
    const bool fits = territoryTexture_ && territoryTexture_->Width() == x && territoryTexture_->Height() == z;
    if (!fits) territoryTexture_ = std::make_shared<Texture>(x, z, Texture::Wrap::Clamp);
    territoryTexture_->Apply();
    meshRenderer->OwnMaterial().mainTexture = territoryTexture_;
}

void TextureManager::SetTerritoryPixel(int x, int z, int value) {
    if (!territoryTexture_) return;
    Texture& texture = *territoryTexture_;
    // Mirrored on both axes: in a texture of 500 by 750, cell (0, 0) lands on pixel (499, 749).
    texture.SetPixel(texture.Width() - 1 - x, texture.Height() - 1 - z, ColorOf(value));
}

void TextureManager::OnUpdate() {
    // The exchange clears the request as it reads it, so each is served once.
    if (std::exchange(isApply_, false) && territoryTexture_) territoryTexture_->Apply();
}
