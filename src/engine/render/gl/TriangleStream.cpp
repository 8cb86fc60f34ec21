/*
 * Streams indexed triangles through one vertex buffer and one index buffer. The constructor
 * records the vertex layout once; Upload then replaces the contents of both buffers, and Draw
 * draws ranges of the indices.
 */
#include "engine/render/gl/TriangleStream.h"

namespace {

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

TriangleStream::TriangleStream(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
    Bind();
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Locations follow the order of the list, from 0, and have to match the shader's. Types
        // other than float are normalized, so an unsigned byte of 255 reads as 1.
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(vertexSize), BufferOffset(attribute.offset));
    }
}

void TriangleStream::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    Bind();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
}

// Binds nothing itself, so this stream's Upload must be the last to have bound a vertex array. The
// offset is in bytes: first index 6 starts at byte 24.
void TriangleStream::Draw(std::size_t firstIndex, std::size_t indexCount) {
    if (indexCount == 0) return;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
    ++drawCalls_;
}

void TriangleStream::Bind() const {
    // The vertex array comes first because it stores the index buffer's binding; otherwise that
    // would land in whichever array was bound before.
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
}
