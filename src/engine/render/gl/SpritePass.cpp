#include "engine/render/gl/SpritePass.h"

#include <cstddef>

SpritePass::SpritePass()
    : stream_(sizeof(Vertex), {{4, GL_FLOAT, offsetof(Vertex, position)},
                               {4, GL_FLOAT, offsetof(Vertex, atlasPoint)},
                               {4, GL_FLOAT, offsetof(Vertex, color)}}) {}

void SpritePass::Draw(const DrawList& list) {
    if (list.Indices().empty()) return;
    glActiveTexture(GL_TEXTURE0);
    MapIntoAtlas(list);
    atlas_.Bind();
    program_.Use();
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    stream_.Upload(std::as_bytes(std::span(vertices_)), list.Indices());
    stream_.Draw(0, list.Indices().size());
}

void SpritePass::MapIntoAtlas(const DrawList& list) {
    vertices_.clear();
    for (const DrawList::Run& run : list.Runs()) {
        const SpriteAtlas::Region& region = atlas_.Find(*run.sprite);
        for (const DrawList::Vertex& vertex : list.Vertices().subspan(vertices_.size(), run.vertexCount)) {
            const Vec4 atlasPoint(region.origin + vertex.uv * region.size, region.page, vertex.edge);
            vertices_.push_back({vertex.position, atlasPoint, vertex.color});
        }
    }
}
