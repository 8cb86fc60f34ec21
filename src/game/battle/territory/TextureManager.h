#pragma once

#include <memory>

#include "engine/scene/Component.h"

class MeshRenderer;
class Texture;

/// Paints a territory map into a mesh's texture, a pixel for each cell.
class TextureManager : public Component {
public:
    Ref<MeshRenderer> meshRenderer;

    /// Keeps the present texture when it has that size.
    void InitTexture(int x, int z);
    /// `value` is an owner of `TerritoryManager`. A cell outside the texture is ignored.
    void SetTerritoryPixel(int x, int z, int value);
    /// Has what was painted shown with the next frame, in one upload.
    void ApplyTexture() { isApply_ = true; }

    /// Null before `InitTexture`.
    const Texture* TerritoryTexture() const { return territoryTexture_.get(); }

private:
    void OnUpdate() override;

    std::shared_ptr<Texture> territoryTexture_;
    bool isApply_ = false;
};
