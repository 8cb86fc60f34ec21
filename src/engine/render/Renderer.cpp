/*
 * Draws a frame by gathering overlays and scene into two lists, then giving them to the GPU
 * device, scene first. Windowed, captured and timed frames all take this same path and differ only
 * in their target and in what follows.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/ImmediateGui.h"
#include "engine/render/gl/GpuDevice.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

Renderer::Renderer() = default;
// Defined here, where `GpuDevice` is complete, because the `unique_ptr` to it cannot be destroyed
// with only the header's forward declaration.
Renderer::~Renderer() = default;

void Renderer::Register(Drawable& drawable) {
    drawables_.Add(drawable);
}

void Renderer::Render(Vec2i origin) {
    DrawFrame(origin);
}

Bitmap Renderer::Capture() {
    DrawFrame(std::nullopt);
    return device_->Read();
}

void Renderer::RenderAndWait() {
    DrawFrame(std::nullopt);
    glFinish();
}

void Renderer::DrawFrame(std::optional<Vec2i> windowOrigin) {
    if (!device_) device_ = std::make_unique<GpuDevice>();
    const Ref<Camera> camera = Camera::Main();
    // Must precede both gathering steps: it clears the last frame's meshes and sets the view that
    // the overlay list reads. Without a camera the scene stays empty on black.
    queue_.Reset(camera ? camera->View() : Viewpoint{}, Screen::Size());
    // The overlays are gathered first, since the scene need not be drawn where they cover it.
    GatherOverlays();
    if (camera && !overlayList_.Uncovered().IsEmpty()) GatherScene();

    const Backdrop backdrop{Screen::Size(), overlayList_.Uncovered(), camera ? camera->background : kBlack,
                            windowOrigin};
    device_->DrawScene(backdrop, queue_, camera ? camera->lighting : Lighting{});
    device_->DrawOverlay(overlayList_);
    drawCalls_ = device_->TakeDrawCalls();
}

void Renderer::GatherScene() {
    drawables_.ForEach([this](Drawable& drawable) {
        if (drawable.IsActiveAndEnabled()) Guard(&drawable.Object(), [&] { drawable.Draw(queue_); });
    });
}

void Renderer::GatherOverlays() {
    overlayList_.Reset(Screen::Size(), queue_.View().WorldToClip());
    for (const Overlay& overlay : overlays_) Guard(nullptr, [&] { overlay(overlayList_); });
    // Comes after the registered overlays, so the immediate GUI is added on top of them.
    Service<ImmediateGui>().Draw(overlayList_);
}
