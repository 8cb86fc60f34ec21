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

void DrawOnlyIn(const Rect& area) {
    const Vec2i corner = area.min;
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
    glClearColor(backdrop.color.r, backdrop.color.g, backdrop.color.b, 1);
    batcher_.Build(queue, lighting);
    if (batcher_.Batches().empty() && queue.Effects().Indices().empty()) {
        picture_.Bind(backdrop.size.x, backdrop.size.y);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    if (!meshes_) meshes_.emplace();
    if (!edges_) edges_.emplace();
    meshes_->DrawShadows(batcher_);
    scene_.Bind(backdrop.size.x, backdrop.size.y);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawOnlyIn(backdrop.sceneArea);
    meshes_->DrawLit(batcher_, queue.View(), lighting);
    sprites_.Draw(queue.Effects());
    glDisable(GL_DEPTH_TEST);
    scene_.DiscardDepth();

    picture_.Bind(backdrop.size.x, backdrop.size.y);
    edges_->Draw(scene_.Picture());
    glDisable(GL_SCISSOR_TEST);
}

void GpuDevice::Present(Vec2i origin) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    picture_.CopyTo(0, origin);
}
