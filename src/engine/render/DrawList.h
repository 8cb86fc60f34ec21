#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Math.h"

class Sprite;

/// Screen positions are pixels from the bottom left; world positions are seen through the main camera.
enum class DrawSpace { Screen, World };

enum class DrawBlend { Alpha, Additive };

inline constexpr Rect kWholeSprite{{0, 0}, {1, 1}};

struct DrawVertex {
    Vec3 position{0};
    Vec2 uv{0};  ///< (0, 0) is the sprite's bottom left, (1, 1) its top right.
    Color color = kWhite;
};

/// Sprites and glyphs as triangles, painted in the order given. However they are mixed, blended and
/// clipped, the whole list is one draw call. It needs no GPU, and allocates nothing once warm.
class DrawList {
public:
    struct Vertex {
        Vec4 position;  ///< In clip space.
        Vec2 uv;
        Vec4 color;  ///< Premultiplied.
        float edge;  ///< The field's value at a glyph's edge; 0 for a plain sprite.
    };

    /// The next so many vertices, which go round one shape.
    struct Polygon {
        const Sprite* sprite;
        std::uint32_t vertexCount;
    };

    /// Empties the list, and returns to unclipped, alpha-blended screen space.
    void Reset(Vec2 screenSize, const Mat4& worldToClip = Mat4(1));
    Vec2 ScreenSize() const { return screenSize_; }

    /// Places what is added from now on.
    void SetTransform(const Mat4& localToSpace, DrawSpace space = DrawSpace::Screen);
    void SetBlend(DrawBlend blend) { blend_ = blend; }

    /// Keeps what is added inside `screenRect` and every rectangle pushed before it.
    void PushClip(const Rect& screenRect);
    void PopClip();

    // No sprite means a flat colour.
    void AddRect(const Sprite* sprite, const Rect& rect, Color color, const Rect& uv = kWholeSprite);
    /// The corners go round the quad, in either direction.
    void AddQuad(const Sprite* sprite, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                 const DrawVertex& d);
    void AddTriangle(const Sprite* sprite, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c);
    /// Inks where the field exceeds `edge`. A lower edge gives a fatter glyph, to lay beneath as an outline.
    void AddGlyph(const Sprite& distanceField, const Rect& rect, Color color, float edge = 0.5F);

    /// The screen, less the bands at its top and bottom that opaque flat colour covers; empty under a whole page.
    Rect Uncovered() const { return uncovered_; }

    std::span<const Vertex> Vertices() const { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }
    std::span<const Polygon> Polygons() const { return polygons_; }

private:
    /// Left, bottom, right and top, from -1 to 1 across the screen.
    using ClipBox = Vec4;

    Vertex Place(const DrawVertex& vertex, float edge = 0) const;
    void AddRectangle(const Sprite* sprite, const Rect& rect, Color color, const Rect& uv, float edge);
    void Cover(const std::array<Vertex, 4>& corners);
    void DropTriangles();
    void Append(const Sprite* sprite, std::span<const Vertex> corners);
    void AddPolygon(const Sprite* sprite, std::span<const Vertex> corners);

    Vec2 screenSize_{1};
    Rect uncovered_;
    Mat4 screenToClip_{1};
    Mat4 worldToClip_{1};
    Mat4 localToClip_{1};
    DrawBlend blend_ = DrawBlend::Alpha;
    std::vector<ClipBox> clips_{ClipBox(-1, -1, 1, 1)};
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Polygon> polygons_;
};
