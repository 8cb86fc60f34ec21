#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/SpriteAtlas.h"
#include "engine/render/gl/TriangleStream.h"

/// Draws a `DrawList` over the bound target. Where the target has depth, meshes hide it.
class SpritePass {
public:
    SpritePass();

    void Draw(const DrawList& list);
    int TakeDrawCalls() { return stream_.TakeDrawCalls(); }

private:
    struct Vertex {
        Vec4 position;
        Vec4 atlasPoint;
        Vec4 color;
    };

    void MapIntoAtlas(const DrawList& list);

    GlProgram program_{"sprite"};
    SpriteAtlas atlas_;
    TriangleStream stream_;
    std::vector<Vertex> vertices_;
};
