#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

/// Shows a square sprite in the scene, where meshes can hide it: a glow, a marker on the floor.
class SpriteRenderer : public Drawable {
public:
    enum class Facing { Camera, Up };

    const Sprite* sprite = nullptr;
    float size = 1;  ///< Scaled with the object's x axis.
    Color color = kWhite;
    DrawBlend blend = DrawBlend::Alpha;
    Facing facing = Facing::Camera;

    void Draw(RenderQueue& queue) override;
};
