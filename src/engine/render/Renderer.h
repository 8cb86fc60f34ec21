#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/RefList.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderQueue.h"

class Drawable;
class GpuDevice;

/// Draws the world at the screen's size: the scene through the main camera, the overlays, and the immediate
/// GUI. It touches OpenGL only once it is asked to draw; that context must then outlive it.
class Renderer {
public:
    using Overlay = std::function<void(DrawList&)>;

    Renderer();
    ~Renderer();

    void Register(Drawable& drawable);
    /// Asked in every drawn frame for what it paints over the scene, and over the overlays added before it.
    void AddOverlay(Overlay overlay) { overlays_.push_back(std::move(overlay)); }

    /// Draws a frame into the window, with its bottom left corner at `origin` and black around it.
    void Render(Vec2i origin = {});
    /// Draws a frame and reads it back; no window is needed.
    Bitmap Capture();
    /// Draws a frame for nobody and waits until the GPU is done, so that it can be timed.
    void RenderAndWait();
    /// Of the last frame drawn.
    int DrawCalls() const { return drawCalls_; }

private:
    /// Into the window at that origin, or else offscreen.
    void DrawFrame(std::optional<Vec2i> windowOrigin);
    void GatherScene();
    void GatherOverlays();

    RefList<Drawable> drawables_;
    std::vector<Overlay> overlays_;
    RenderQueue queue_;
    DrawList overlayList_;
    std::unique_ptr<GpuDevice> device_;
    int drawCalls_ = 0;
};
