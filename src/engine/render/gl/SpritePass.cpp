/*
 * Turns a draw list into one indexed draw call. Each polygon's on-screen size picks a size of its
 * sprite from the atlas, and its corners are rewritten to point there. All sprites share one array
 * texture, so the list's own indices serve unchanged.
 */
#include "engine/render/gl/SpritePass.h"

#include <cstddef>

namespace {

/// How many of the sprite's pixels fall on one of the screen's, along the edge where they are most.
float Shrinkage(const Sprite& sprite, std::span<const DrawList::Vertex> corners, Vec2 screenSize) {
    constexpr float kShortestEdge = 1e-3F;
    float most = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const DrawList::Vertex& from = corners[i - 1];
        const DrawList::Vertex& to = corners[i];
        // Dividing by w gives coordinates that span 2 across the screen, hence the half below. A
        // step of 0.5 on a screen 1920 wide is 480 pixels; 960 sprite pixels along it give a
        // shrinkage of 2.
        const Vec2 step = Vec2(to.position) / to.position.w - Vec2(from.position) / from.position.w;
        // The lower limit keeps an edge that collapses to a point from dividing by zero.
        const float onScreen = std::max(glm::length(step * screenSize / 2.0F), kShortestEdge);
        most = std::max(most, glm::length((to.uv - from.uv) * sprite.Size()) / onScreen);
    }
    return most;
}

}  // namespace

SpritePass::SpritePass()
    : stream_(sizeof(Vertex), {{4, GL_FLOAT, offsetof(Vertex, position)},
                               {4, GL_FLOAT, offsetof(Vertex, atlasPoint)},
                               {4, GL_FLOAT, offsetof(Vertex, color)}}) {}

void SpritePass::Draw(const DrawList& list) {
    if (list.Indices().empty()) return;
    glActiveTexture(GL_TEXTURE0);
    // Finding a sprite may load it, which binds the atlas to the active unit and may replace its
    // texture. So the unit is chosen before this and the atlas bound after it.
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
    for (const auto& [sprite, vertexCount] : list.Polygons()) {
        // One vertex goes out for each that comes in, so the output's size is also the read
        // position: after polygons of 4 and 3 corners, the next starts at 7.
        const auto corners = list.Vertices().subspan(vertices_.size(), vertexCount);
        const SpriteAtlas::Region& region = atlas_.Find(*sprite, Shrinkage(*sprite, corners, list.ScreenSize()));
        for (const DrawList::Vertex& vertex : corners) {
            const Vec4 atlasPoint(region.origin + vertex.uv * region.size, region.page, vertex.edge);
            vertices_.push_back({vertex.position, atlasPoint, vertex.color});
        }
    }
}
