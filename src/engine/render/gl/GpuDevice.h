#pragma once

#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/SpritePass.h"

/// All that the renderer keeps on the GPU. It needs a current OpenGL ES 3.0 context for as long as it lives.
class GpuDevice {
public:
    /// Starts a picture with the 3D scene.
    void DrawScene(int width, int height, Color background, const RenderQueue& queue, const Lighting& lighting);
    void DrawOverlay(const DrawList& overlay) { sprites_.Draw(overlay); }
    void Present(Vec2i origin) const;
    Bitmap Read() const { return picture_.Read(); }
    int TakeDrawCalls() { return meshes_.TakeDrawCalls() + sprites_.TakeDrawCalls(); }

private:
    MeshBatcher batcher_;
    MeshPass meshes_;
    SpritePass sprites_;
    RenderTarget scene_{RenderTarget::Kind::Scene};
    RenderTarget picture_{RenderTarget::Kind::Flat};
};
