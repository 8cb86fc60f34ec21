#include "engine/render/gl/GpuDevice.h"

void GpuDevice::DrawScene(int width, int height, Color background, const RenderQueue& queue, const Lighting& lighting) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(background.r, background.g, background.b, 1);
    batcher_.Build(queue, lighting);
    if (batcher_.Batches().empty() && queue.Effects().Indices().empty()) {
        picture_.Bind(width, height);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    meshes_.DrawShadows(batcher_);
    scene_.Bind(width, height);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    meshes_.DrawLit(batcher_, queue.View(), lighting);
    sprites_.Draw(queue.Effects());
    glDisable(GL_DEPTH_TEST);

    picture_.Bind(width, height);
    scene_.CopyTo(picture_.Framebuffer());
}

void GpuDevice::Present(Vec2i origin) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    picture_.CopyTo(0, origin);
}
