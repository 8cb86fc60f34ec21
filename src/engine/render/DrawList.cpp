/*
 * Builds sprite and glyph triangles on the CPU, already in clip space, premultiplied and clipped.
 * Each shape passes through Place, which applies the current transform and blend, then AddPolygon,
 * which drops, accepts or cuts it against the innermost clip box, then Append, which writes its
 * vertices, indices and polygon record. These settings are baked into the vertices, so changing
 * one affects only later shapes. Opaque flat rectangles also narrow the uncovered area, and one
 * that fills the screen first empties the list.
 */
#include "engine/render/DrawList.h"

#include <array>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Sprite.h"

namespace {

using Vertex = DrawList::Vertex;

constexpr int kBoxSides = 4;

/// How far inside one side of a clip box a position is; negative outside.
float Inside(const Vec4& position, const Vec4& box, int side) {
    // Sides run left, bottom, right, top, so `side % 2` picks x or y. Scaling the box by w allows
    // the test before the perspective divide: with w = 2, a right side at 1 and x = 1.5, the
    // position is 1 * 2 - 1.5 = 0.5 inside.
    const float past = position[side % 2] - box[side] * position.w;
    return side < 2 ? past : -past;
}

// All corners of a shape share one `edge`, so it needs no mixing.
Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), glm::mix(a.color, b.color, t), a.edge};
}

/// A quad or triangle while it is being clipped.
class ClippedPolygon {
public:
    explicit ClippedPolygon(std::span<const Vertex> corners) {
        for (const Vertex& corner : corners) Add(corner);
    }

    std::span<const Vertex> Corners() const { return {corners_.data(), count_}; }

    void Cut(const Vec4& box, int side) {
        const ClippedPolygon whole = *this;
        count_ = 0;
        for (std::size_t i = 0; i < whole.count_; ++i) {
            const Vertex& from = whole.corners_[i];
            const Vertex& to = whole.corners_[(i + 1) % whole.count_];
            const float fromDepth = Inside(from.position, box, side);
            const float toDepth = Inside(to.position, box, side);
            if (fromDepth >= 0) Add(from);
            // Just one of the depths is negative here, so the divisor is never zero. Depths of 3
            // and -1 put the new corner 3 / 4 of the way along.
            if ((fromDepth >= 0) != (toDepth >= 0)) Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
        }
    }

private:
    void Add(const Vertex& corner) {
        if (count_ < corners_.size()) corners_[count_++] = corner;
    }

    std::array<Vertex, 12> corners_;  // A twisted quad gains up to two corners a side.
    std::size_t count_ = 0;
};

/// A bit for each side of the box that the position lies beyond.
unsigned SidesCrossed(const Vec4& position, const Vec4& box) {
    unsigned sides = 0;
    for (int side = 0; side < kBoxSides; ++side) sides |= Inside(position, box, side) < 0 ? 1U << side : 0;
    return sides;
}

// Keeps only pixels covered whole: 0.4 to 9.6 becomes 1 to 9, while a start of 0.005 still counts
// as 0.
Rect WholePixelsIn(const Rect& area) {
    constexpr float kRoundingError = 0.01F;
    return {glm::ceil(area.min - kRoundingError), glm::floor(area.max + kRoundingError)};
}

}  // namespace

void DrawList::Reset(Vec2 screenSize, const Mat4& worldToClip) {
    screenSize_ = screenSize;
    // Maps pixels onto -1 to 1: on a screen 800 wide, x = 600 gives 600 * 2 / 800 - 1 = 0.5. The
    // zero scale flattens z.
    screenToClip_ = glm::scale(glm::translate(Mat4(1), Vec3(-1, -1, 0)), Vec3(2.0F / screenSize, 0));
    worldToClip_ = worldToClip;
    localToClip_ = screenToClip_;
    blend_ = DrawBlend::Alpha;
    // Leaves the full-screen box, which PopClip never removes, so `clips_.back()` always exists.
    clips_.resize(1);
    uncovered_ = {{}, screenSize};
    DropTriangles();
}

void DrawList::DropTriangles() {
    vertices_.clear();
    indices_.clear();
    polygons_.clear();
}

void DrawList::SetTransform(const Mat4& localToSpace, DrawSpace space) {
    localToClip_ = (space == DrawSpace::Screen ? screenToClip_ : worldToClip_) * localToSpace;
}

void DrawList::PushClip(const Rect& screenRect) {
    const Vec2 low = screenRect.min * 2.0F / screenSize_ - 1.0F;
    const Vec2 high = screenRect.max * 2.0F / screenSize_ - 1.0F;
    const ClipBox outer = clips_.back();
    // Nested boxes can only shrink. Rectangles that do not meet leave low above high, a box that
    // no position is inside.
    clips_.emplace_back(glm::max(low, Vec2(outer.x, outer.y)), glm::min(high, Vec2(outer.z, outer.w)));
}

void DrawList::PopClip() {
    if (clips_.size() > 1) clips_.pop_back();
}

void DrawList::AddRect(const Sprite* sprite, const Rect& rect, Color color, const Rect& uv) {
    AddRectangle(sprite, rect, color, uv, 0);
}

void DrawList::AddGlyph(const Sprite& distanceField, const Rect& rect, Color color, float edge) {
    constexpr float kLowestEdge = 0.02F;
    AddRectangle(&distanceField, rect, color, kWholeSprite, glm::max(edge, kLowestEdge));
}

void DrawList::AddQuad(const Sprite* sprite, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                       const DrawVertex& d) {
    AddPolygon(sprite, std::array{Place(a), Place(b), Place(c), Place(d)});
}

void DrawList::AddTriangle(const Sprite* sprite, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
    AddPolygon(sprite, std::array{Place(a), Place(b), Place(c)});
}

Vertex DrawList::Place(const DrawVertex& vertex, float edge) const {
    const Color& c = vertex.color;
    // With alpha 0, premultiplied blending adds the colour and takes nothing from what lies
    // beneath, so both modes can share a draw call.
    const Vec4 premultiplied(c.r * c.a, c.g * c.a, c.b * c.a, blend_ == DrawBlend::Additive ? 0 : c.a);
    return {localToClip_ * Vec4(vertex.position, 1), vertex.uv, premultiplied, edge};
}

void DrawList::AddRectangle(const Sprite* sprite, const Rect& rect, Color color, const Rect& uv, float edge) {
    if (color.a <= 0) return;
    const auto corner = [&](float right, float up) {
        const Vec2 share(right, up);
        return Place({Vec3(glm::mix(rect.min, rect.max, share), 0), glm::mix(uv.min, uv.max, share), color}, edge);
    };
    const std::array corners{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    // Additive colours have alpha 0 by now and never count as cover. This comes before AddPolygon
    // because it may drop every triangle in the list.
    if (!sprite && corners[0].color.a >= 1) Cover(corners);
    AddPolygon(sprite, corners);
}

/// Takes note of an opaque rectangle that is about to be added. One that fills the screen replaces all before it.
void DrawList::Cover(const std::array<Vertex, 4>& corners) {
    const auto inPixels = [this](Vec2 clipPoint) { return (clipPoint + 1.0F) / 2.0F * screenSize_; };
    const Vec4 low = corners[0].position;
    const Vec4 high = corners[2].position;
    const bool isUpright = Vec2(corners[1].position) == Vec2(low.x, high.y) && low.w == 1 && high.w == 1;
    const ClipBox& clip = clips_.back();
    const Rect clipArea{inPixels({clip.x, clip.y}), inPixels({clip.z, clip.w})};
    const Rect pixels = WholePixelsIn(Rect{inPixels(low), inPixels(high)}.Intersection(clipArea));
    if (!isUpright || pixels.min.x > 0 || pixels.max.x < screenSize_.x) return;
    // Only bands that touch the edge of the uncovered part count. If the bottom 20 rows are
    // covered, a band from 15 to 30 raises the bottom to 30, but one from 40 to 50 changes
    // nothing.
    if (pixels.min.y <= uncovered_.min.y) uncovered_.min.y = std::max(uncovered_.min.y, pixels.max.y);
    if (pixels.max.y >= uncovered_.max.y) uncovered_.max.y = std::min(uncovered_.max.y, pixels.min.y);
    if (pixels.min.y <= 0 && pixels.max.y >= screenSize_.y) DropTriangles();
}

void DrawList::AddPolygon(const Sprite* sprite, std::span<const Vertex> corners) {
    unsigned crossedByAny = 0;
    unsigned crossedByAll = ~0U;
    for (const Vertex& corner : corners) {
        const unsigned sides = SidesCrossed(corner.position, clips_.back());
        crossedByAny |= sides;
        crossedByAll &= sides;
    }
    // Corners that share an outer side put the whole shape outside. Corners beyond different sides
    // may still span the box, so those shapes are cut.
    if (crossedByAll) return;
    if (!crossedByAny) return Append(sprite, corners);

    ClippedPolygon polygon(corners);
    for (int side = 0; side < kBoxSides; ++side) {
        if (crossedByAny & (1U << side)) polygon.Cut(clips_.back(), side);
    }
    Append(sprite, polygon.Corners());
}

void DrawList::Append(const Sprite* sprite, std::span<const Vertex> corners) {
    if (corners.size() < 3) return;
    polygons_.push_back({sprite ? sprite : &Sprite::White(), static_cast<std::uint32_t>(corners.size())});

    const auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    // A fan round the first corner: a quad becomes 0, 1, 2 and 0, 2, 3.
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        indices_.insert(indices_.end(), {first, first + i - 1, first + i});
}
