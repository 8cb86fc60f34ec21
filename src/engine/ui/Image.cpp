/*
 * Turns an image's settings into quads and triangles. `Paint` fits the area to the sprite's
 * proportions and picks one way to fill it: a pie for the round fills, else tiles, else nine
 * slices, else a single stretched piece. All but the pie go through `Piece`, which cuts at the
 * window from `FilledPart`, so a straight fill works alike on each of them.
 */
#include "engine/ui/Image.h"

#include <array>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace {

/// Lays pieces of one sprite, leaving out what lies beyond `window`.
struct Brush {
    DrawList& list;
    const Sprite* sprite;
    Color color;
    Rect window;

    void Piece(const Rect& area, const Rect& uv) const {
        const Rect shown = area.Intersection(window);
        if (shown.IsEmpty()) return;
        // The sprite is cut along with the area, not squeezed: a piece 100 wide that is cut at 40
        // shows the first 40% of its texture. An area without size has returned above, before this
        // divides by it.
        const auto uvAt = [&](Vec2 point) { return uv.min + uv.Size() * (point - area.min) / area.Size(); };
        list.AddRect(sprite, shown, color, {uvAt(shown.min), uvAt(shown.max)});
    }

    void Slices(const Rect& area, float borderScale) const {
        const SpriteBorder& border = sprite->Border();
        const Vec2 low(border.left, border.bottom);
        const Vec2 high(border.right, border.top);
        // Borders that do not fit shrink alike on both axes, so round corners stay round.
        const Vec2 room = area.Size() / glm::max(low + high, 1.0F);
        // Borders of 30 and 30 in a width of 40 shrink to two thirds, so that they just meet and
        // the middle vanishes. An axis without borders counts as 1 above, against a division by
        // zero.
        const float scale = std::min({borderScale, room.x, room.y});
        // Four cuts on each axis bound three bands: the outer two keep the border's size and the
        // middle one stretches.
        const std::array cuts{area.min, area.min + low * scale, area.max - high * scale, area.max};
        const std::array uvs{Vec2(0), low / sprite->Size(), 1.0F - high / sprite->Size(), Vec2(1)};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                Piece({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                      {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
            }
        }
    }

    void Tiles(const Rect& area, Vec2 size, Vec2 offset) const {
        // Starts up to one tile before the area, so that no gap opens at the low edge. With tiles
        // of 50 and an offset of 70 the first begins at -30, and three of them cover a width of
        // 100; `Piece` trims both ends.
        const Vec2 first = area.min + glm::mod(offset, size) - size;
        const Vec2i count = glm::ceil((area.max - first) / size);
        for (int y = 0; y < count.y; ++y) {
            for (int x = 0; x < count.x; ++x) {
                Piece({first + size * Vec2(x, y), first + size * Vec2(x + 1, y + 1)}, kWholeSprite);
            }
        }
    }

    /// A fan from twelve o'clock over a share of the full turn; a `direction` of 1 is clockwise.
    void Pie(const Rect& area, float share, float direction) const {
        constexpr float kEighth = kPi / 4;  // So that no triangle cuts a corner of the square.
        const auto vertexAt = [&](Vec2 uv) { return DrawVertex{{area.min + area.Size() * uv, 0}, uv, color}; };
        const auto rimAt = [&](float angle) {
            const Vec2 ray(std::sin(angle) * direction, std::cos(angle));
            // Dividing by the larger part pushes the ray out from the circle to the square: at 45
            // degrees it becomes (1, 1), which is the corner.
            return vertexAt(0.5F + 0.5F * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
        };
        const float end = share * 2 * kPi;
        for (int eighth = 0; eighth * kEighth < end; ++eighth) {
            const float angle = eighth * kEighth;
            // The last triangle stops at the exact end. A share of 0.3 is 108 degrees: two full
            // eighths and one of 18 degrees. A share of 0 draws nothing.
            list.AddTriangle(sprite, vertexAt(Vec2(0.5F)), rimAt(angle), rimAt(std::min(angle + kEighth, end)));
        }
    }
};

}  // namespace

void Image::Paint(DrawList& list, Color tint) {
    const Rect area = Area();
    if (area.IsEmpty()) return;
    const Brush brush{list, sprite, color * tint, FilledPart(area)};
    if (fill == ImageFill::Clockwise || fill == ImageFill::Anticlockwise) {
        brush.Pie(area, Clamp01(fillAmount), fill == ImageFill::Clockwise ? 1 : -1);
    } else if (tileSize.x > 0 && tileSize.y > 0) {
        brush.Tiles(area, tileSize, tileOffset);
    } else if (sprite && !sprite->Border().IsEmpty()) {
        brush.Slices(area, borderScale);
    } else {
        brush.Piece(area, kWholeSprite);
    }
}

Rect Image::Area() const {
    Rect whole = GetRect().LocalRect();
    if (!keepAspect || !sprite) return whole;
    // The tighter axis decides: a sprite of 200 by 100 in a square of 100 is halved to 100 by 50
    // and centered.
    const Vec2 room = whole.Size() / sprite->Size();
    const Vec2 half = sprite->Size() * std::min(room.x, room.y) / 2.0F;
    return {whole.Center() - half, whole.Center() + half};
}

Rect Image::FilledPart(Rect area) const {
    // The part taken off lies opposite the side that the fill starts from: a quarter from the left
    // on a width of 200 moves the right edge in by 150. The whole and round fills leave the area
    // as it is.
    const Vec2 unfilled = area.Size() * (1 - Clamp01(fillAmount));
    if (fill == ImageFill::FromLeft) area.max.x -= unfilled.x;
    if (fill == ImageFill::FromRight) area.min.x += unfilled.x;
    if (fill == ImageFill::FromBottom) area.max.y -= unfilled.y;
    if (fill == ImageFill::FromTop) area.min.y += unfilled.y;
    return area;
}
