#include "engine/render/gl/GpuDevice.h"

#include <malloc.h>

namespace {

/// A software renderer allocates and frees megabytes in every frame. Handed back to the system each time, they would
/// cost more to fetch again than the frame does to set up.
void KeepFreedMemory() {
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 8 * kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 16 * kMegabyte);
}

void DrawOnlyIn(const Rect& area, Vec2i origin = {}) {
    const Vec2i corner = Vec2i(area.min) + origin;
    const Vec2i size = area.Size();
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

GpuDevice::GpuDevice() {
    KeepFreedMemory();
}

void GpuDevice::DrawScene(const Backdrop& backdrop, const RenderQueue& queue, const Lighting& lighting) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    batcher_.BuildShadows(queue, lighting);
    if (!batcher_.SeesAnything() && queue.Effects().Indices().empty()) return ClearPicture(backdrop);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    if (!meshes_) meshes_.emplace();
    if (!edges_) edges_.emplace();
    meshes_->DrawShadows(batcher_);
    // Sent off at once, the shadow map is drawn while the CPU lays out what the camera sees.
    glFlush();
    batcher_.BuildCamera(queue);
    scene_.Bind(backdrop.size.x, backdrop.size.y);
    glClearColor(backdrop.color.r, backdrop.color.g, backdrop.color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawOnlyIn(backdrop.sceneArea);
    meshes_->DrawLit(batcher_, queue.View(), lighting);
    sprites_.Draw(queue.Effects());
    glDisable(GL_DEPTH_TEST);
    scene_.DiscardDepth();

    // The smoothed scene goes straight to where the picture belongs, so that no pass copies it there.
    BindPicture(backdrop);
    const Vec2i origin = backdrop.windowOrigin.value_or(Vec2i(0));
    DrawOnlyIn(backdrop.sceneArea, origin);
    edges_->Draw(scene_.Picture(), origin);
    glDisable(GL_SCISSOR_TEST);
}

void GpuDevice::BindPicture(const Backdrop& backdrop) {
    if (!backdrop.windowOrigin) return picture_.Bind(backdrop.size.x, backdrop.size.y);
    const Vec2i origin = *backdrop.windowOrigin;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(origin.x, origin.y, backdrop.size.x, backdrop.size.y);
}

void GpuDevice::ClearPicture(const Backdrop& backdrop) {
    BindPicture(backdrop);
    DrawOnlyIn({{0, 0}, Vec2(backdrop.size)}, backdrop.windowOrigin.value_or(Vec2i(0)));
    glClearColor(backdrop.color.r, backdrop.color.g, backdrop.color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}
