#pragma once

#include "engine/render/gl/EdgeSmoothing.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/SpritePass.h"

/// What a picture starts from, and where it goes.
struct Backdrop {
    Vec2i size;
    Rect sceneArea;  ///< In whole pixels. The overlay has to paint all the rest.
    Color color;
    /// Where the picture's bottom left corner lies in the window, which is black around it; none draws it offscreen.
    std::optional<Vec2i> windowOrigin;
};

/// All that the renderer keeps on the GPU. It needs a current OpenGL ES 3.0 context for as long as it lives.
class GpuDevice {
public:
    GpuDevice();

    /// Starts a picture with the 3D scene. The overlay then goes over it.
    void DrawScene(const Backdrop& backdrop, const RenderQueue& queue, const Lighting& lighting);
    void DrawOverlay(const DrawList& overlay) { sprites_.Draw(overlay); }
    /// The last picture drawn offscreen.
    Bitmap Read() const { return picture_.Read(); }
    int TakeDrawCalls() { return (meshes_ ? meshes_->TakeDrawCalls() : 0) + sprites_.TakeDrawCalls(); }

private:
    /// Directs drawing to where the picture goes, and keeps it there.
    void BindPicture(const Backdrop& backdrop);
    void ClearPicture(const Backdrop& backdrop);

    MeshBatcher batcher_;
    std::optional<MeshPass> meshes_;  ///< Made for the first scene, so that the first page is up sooner.
    std::optional<EdgeSmoothing> edges_;
    SpritePass sprites_;
    RenderTarget scene_{RenderTarget::Kind::Scene};
    RenderTarget picture_{RenderTarget::Kind::Flat};
};
