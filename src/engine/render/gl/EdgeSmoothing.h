#pragma once

#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/GlProgram.h"

/// Smooths the edges of a finished picture as it copies it into the bound target. A software renderer pays for
/// four samples a pixel in every pass over the scene; this pass costs seven plain look-ups a pixel, once.
class EdgeSmoothing {
public:
    /// Reads `picture` and writes it with its bottom left corner at `origin` of the target, wherever the scissor lets
    /// it.
    void Draw(GLuint picture, Vec2i origin) const;

private:
    GlProgram program_{"edges"};
    GlVertexArray noAttributes_;
};
