/*
 * Lays out text when it is first needed and paints it from distance fields. `GetLayout` keeps the
 * result until the text, the style or the box changes, and painting and measuring of areas share
 * it. `FitRect` measures with a layout of its own, since it looks for the size that the box should
 * take.
 */
#include "engine/ui/Text.h"

#include "engine/render/DrawList.h"
#include "engine/ui/text/GlyphSprite.h"
#include "engine/ui/text/Utf8.h"

namespace {

constexpr float kUnbounded = 1e5F;
constexpr float kContour = 0.5F;  ///< The value of a distance field on its glyph's edge.
// Converts a distance in ems into a step of the field's value, for moving the edge that a glyph is
// cut at.
constexpr float kFieldValuePerEm = kContour * Font::kFieldPixelsPerEm / Font::kFieldSpread;
constexpr float kWidestOutline = 1.0F / 6;  ///< In ems; the rest of the field is left for a smooth edge.

/// Visits each glyph that has ink, with its sprite and where that goes.
template <class Visit>
void ForEachInked(const TextLayout& layout, Vec2 origin, Visit visit) {
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        const GlyphSprite* inked = glyph.IsBlank() ? nullptr : FindGlyphSprite(glyph.shape.id);
        if (!inked) continue;
        const float size = glyph.size * layout.Scale();
        const Vec2 pen = origin + glyph.pen + glyph.shape.offset * size;
        visit(glyph, inked->sprite, Rect{pen + inked->bounds.min * size, pen + inked->bounds.max * size});
    }
}

}  // namespace

void Text::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    // The check in `GetLayout` compares only the style and the box, so new text has to be
    // announced by this flag.
    isLaidOut_ = false;
    FitRect();
}

std::string Text::PlainText() const {
    return EncodeUtf8(Parse().characters);
}

const TextLayout& Text::GetLayout() const {
    const Vec2 box = GetRect().Size();
    if (!isLaidOut_ || !layout_.IsFor(style, box)) {
        ParseInto(parsed_);
        layout_.Lay(parsed_, style, box);
        isLaidOut_ = true;
    }
    return layout_;
}

void Text::SetCaret(std::optional<int> character) {
    caret_ = character;
    caretMovedAt_ = Time::RealNow();
}

void Text::Paint(DrawList& list, Color tint) {
    // Every outline goes down before any face, or it would bite into the letter before it.
    const Color outline = style.outlineColor * tint * kWhite.WithAlpha(color.a);
    // The shadow is the outlined shape moved down, and it goes first so that the outline and the
    // faces cover it.
    if (style.shadow > 0) PaintOutline(list, outline, style.shadow * GetLayout().Scale());
    if (style.outline > 0) PaintOutline(list, outline, 0);
    PaintFaces(list, tint);
    if (caret_) PaintCaret(list, color * tint);
}

Rect Text::PaintedArea() const {
    const Rect area = GetRect().LocalRect();
    const Vec2 size = glm::max(GetLayout().Size(), area.Size());
    // Text larger than its box sticks out according to its alignment: 140 in a width of 100,
    // centered, begins 20 before the left edge.
    const Vec2 low = area.min + (area.Size() - size) * style.align;
    const float margin = style.outline + style.shadow;
    return {low - margin, low + size + margin};
}

std::vector<Rect> Text::InkedAreas() const {
    std::vector<Rect> areas;
    ForEachInked(GetLayout(), GetRect().LocalRect().min,
                 [&](const PlacedGlyph&, const Sprite&, const Rect& area) { areas.push_back(area); });
    return areas;
}

void Text::OnResized() {
    // Only wrapped text in a given width changes its height with that width, so nothing else needs
    // measuring again.
    if (style.wrap && !fitWidth) FitRect();
}

void Text::FitRect() {
    if (!fitWidth && !fitHeight) return;
    // A fitted axis is measured with practically no limit. When only the height is fitted, the
    // current width still decides where lines wrap.
    const Vec2 size = TextLayout(Parse(), style, {fitWidth ? kUnbounded : GetRect().Width(), kUnbounded}).Size();
    if (fitWidth) GetRect().FitLength(kHorizontal, size.x);
    if (fitHeight) GetRect().FitLength(kVertical, size.y);
}

void Text::PaintOutline(DrawList& list, Color ink, float drop) const {
    const Vec2 origin = GetRect().LocalRect().min - Vec2(0, drop);
    ForEachInked(GetLayout(), origin, [&](const PlacedGlyph& glyph, const Sprite& sprite, const Rect& area) {
        // The width is divided by the unscaled glyph size, so the outline shrinks with a scaled
        // layout. At size 40 an outline of 4 is 0.1 em; at size 12 it would be 0.33 and is held to
        // a sixth. Cutting at a lower value then moves the edge outward.
        const float ems = std::min(style.outline / glyph.size, kWidestOutline);
        list.AddGlyph(sprite, area, ink, kContour - ems * kFieldValuePerEm);
    });
}

void Text::PaintFaces(DrawList& list, Color tint) const {
    const Vec2 origin = GetRect().LocalRect().min;
    ForEachInked(GetLayout(), origin, [&](const PlacedGlyph& glyph, const Sprite& sprite, const Rect& area) {
        // A glyph with a colour of its own still takes the text's alpha, so it fades with the
        // others.
        const Color ink = glyph.color ? *glyph.color * kWhite.WithAlpha(color.a) : color;
        list.AddGlyph(sprite, area, ink * tint, kContour);
    });
}

void Text::PaintCaret(DrawList& list, Color ink) const {
    constexpr float kBlinkPeriod = 1;
    constexpr Vec2 kHalfSizeInEms{0.04F, 0.5F};
    // The blink counts from the last `SetCaret`, so the caret shows for half a second after each
    // move and does not vanish while it is moved quickly.
    if (Repeat(Time::RealNow() - caretMovedAt_, kBlinkPeriod) > kBlinkPeriod / 2) return;
    const Rect area = GetRect().LocalRect();
    const Vec2 middle(area.min.x + GetLayout().CaretX(*caret_), area.Center().y);
    const Vec2 half = kHalfSizeInEms * style.size * GetLayout().Scale();
    list.AddRect(nullptr, {middle - half, middle + half}, ink);
}
