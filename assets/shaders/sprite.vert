layout(location = 0) in vec4 position;  // In clip space.
layout(location = 1) in vec4 atlasPoint;  // u, v, page, and a glyph's edge value (0 for a plain sprite).
layout(location = 2) in vec4 color;

out vec4 vAtlasPoint;
out vec4 vColor;

void main() {
    gl_Position = position;
    vAtlasPoint = atlasPoint;
    vColor = color;
}
