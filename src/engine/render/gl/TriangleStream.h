#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "engine/render/gl/GlObject.h"

/// Indexed triangles that are replaced every frame.
class TriangleStream {
public:
    /// Whole numbers are read as fractions of their range.
    struct Attribute {
        GLint components;
        GLenum type;
        std::size_t offset;
    };

    /// The attributes take the locations 0, 1, 2 and so on.
    TriangleStream(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

    /// Also binds the stream, for the draws that follow.
    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    void Draw(std::size_t firstIndex, std::size_t indexCount);
    /// The draw calls since this was last asked.
    int TakeDrawCalls() { return std::exchange(drawCalls_, 0); }

private:
    void Bind() const;

    GlVertexArray layout_;
    GlBuffer vertices_;
    GlBuffer indices_;
    int drawCalls_ = 0;
};
