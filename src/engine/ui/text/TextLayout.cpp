/*
 * Shapes the text into glyphs, breaks them into lines, shrinks until they fit or the least size is
 * reached, cuts what is still too wide if asked, and last gives each glyph its pen. Sizes are
 * measured from the current lines, so a change to the glyphs or the scale must be followed by
 * breaking the lines again. Pens are set at the end and hold for the final scale.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>

namespace {

constexpr float kTracking = 0.015F;  ///< In ems: the face is set so tight that small letters would touch.
constexpr float kShrinkStep = 0.96F;
constexpr float kTolerance = 0.01F;  ///< Lets a text fit the box that was measured from it.
constexpr char32_t kFirstIdeograph = 0x2E80;

/// Chinese has no spaces: a line may end beside any of its characters, but not in front of its punctuation.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == U' ' || std::u32string_view(U"，。、！？：；）").find(after) != std::u32string_view::npos)
        return false;
    return before == U' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

}  // namespace

void TextLayout::Lay(const RichText& text, const TextStyle& style, Vec2 box) {
    style_ = style;
    box_ = box;
    scale_ = 1;
    glyphs_.clear();
    Shape(text);
    Fit();
    if (style.ellipsis && IsTooWide()) CutShort();
    Place();
}

Vec2 TextLayout::Size() const {
    Vec2 size{};
    for (const Line& line : lines_) {
        size.x = std::max(size.x, line.width + 2 * Margin());
        size.y += line.size * style_.lineHeight;
    }
    return size;
}

float TextLayout::CaretX(int character) const {
    if (glyphs_.empty()) return glm::mix(Margin(), box_.x - Margin(), style_.align.x);
    for (const PlacedGlyph& glyph : glyphs_) {
        if (glyph.shape.character >= character) return glyph.pen.x;
    }
    // A caret behind the last character stands where that glyph's advance ends.
    return glyphs_.back().pen.x + Advance(glyphs_.back());
}

// Adds to the glyphs already there, which lets `CutShort` append its ellipsis.
void TextLayout::Shape(const RichText& text) {
    Font::Shared().Shape(text.characters, shapes_);
    for (ShapedGlyph shape : shapes_) {
        const char32_t character = text.characters[shape.character];
        const CharacterStyle& tagged = text.styles[shape.character];
        shape.advance = character < U' ' ? 0 : shape.advance + kTracking;
        // Half of the tracking goes in front of the glyph and half stays behind it, so the ink is
        // centred in its advance.
        shape.offset.x += kTracking / 2;
        glyphs_.push_back({shape, character, tagged.color, tagged.size.value_or(style_.size)});
    }
}

void TextLayout::Fit() {
    // A size of 40 with a least size of 20 may shrink to 0.5. Without a least size the limit is 1
    // and the loop below never runs.
    const float leastScale = style_.minSize > 0 ? style_.minSize / style_.size : 1;
    BreakLines();
    while (scale_ > leastScale && !Fits()) {
        scale_ = std::max(scale_ * kShrinkStep, leastScale);
        BreakLines();
    }
}

bool TextLayout::Fits() const {
    // The air above the first line's capitals and below the last line's may hang out of the box.
    const float air = (style_.lineHeight - 1) * style_.size * scale_;
    return !brokeAWord_ && !IsTooWide() && Size().y - air <= box_.y + kTolerance;
}

bool TextLayout::IsTooWide() const {
    return Size().x > box_.x + kTolerance;
}

void TextLayout::CutShort() {
    static const RichText kEllipsis = RichText::Plain("…");
    Shape(kEllipsis);
    // The lines still describe the text without its ellipsis, found too wide, so a glyph goes
    // before the first new measurement. The ellipsis is last, hence the erasing one place before
    // it.
    while (glyphs_.size() > 1 && IsTooWide()) {
        glyphs_.erase(glyphs_.end() - 2);
        BreakLines();
    }
}

void TextLayout::BreakLines() {
    lines_.clear();
    brokeAWord_ = false;
    const int count = static_cast<int>(glyphs_.size());
    for (int begin = 0; begin < count; begin = lines_.back().end) {
        const int end = LineEnd(begin);
        lines_.push_back(Measure(begin, end));
        const char32_t last = glyphs_[end - 1].character;
        // Noted so that `Fits` prefers shrinking to splitting a word.
        brokeAWord_ |= end < count && last != U'\n' && !MayBreakBetween(last, glyphs_[end].character);
    }
}

int TextLayout::LineEnd(int begin) const {
    const int count = static_cast<int>(glyphs_.size());
    int lastBreak = begin;
    float width = 2 * Margin();
    for (int i = begin; i < count; ++i) {
        const PlacedGlyph& glyph = glyphs_[i];
        if (glyph.character == U'\n') return i + 1;
        if (i > begin && MayBreakBetween(glyphs_[i - 1].character, glyph.character)) lastBreak = i;
        width += Advance(glyph);
        // Blanks may hang over the edge. A line takes at least one glyph however narrow the box,
        // without which `BreakLines` would not advance.
        const bool overflows = style_.wrap && i > begin && !glyph.IsBlank() && width > box_.x + kTolerance;
        // Without a break opportunity, the word is split in front of the glyph that overflows.
        if (overflows) return lastBreak > begin ? lastBreak : i;
    }
    return count;
}

TextLayout::Line TextLayout::Measure(int begin, int end) const {
    Line line{begin, end};
    float pen = 0;
    for (int i = begin; i < end; ++i) {
        pen += Advance(glyphs_[i]);
        if (!glyphs_[i].IsBlank()) line.width = pen;
        line.size = std::max(line.size, glyphs_[i].size * scale_);
    }
    return line;
}

void TextLayout::Place() {
    const float height = Size().y;
    // Measured from the bottom: with a box of 100, a height of 60 and an alignment of 0.5, the top
    // is at 80, leaving 20 on either side.
    float top = height + (box_.y - height) * style_.align.y;
    for (const Line& line : lines_) {
        Vec2 pen(Margin() + (box_.x - line.width - 2 * Margin()) * style_.align.x,
                 top - line.size * (style_.lineHeight + Font::Shared().CapHeight()) / 2);
        for (int i = line.begin; i < line.end; ++i) {
            glyphs_[i].pen = pen;
            pen.x += Advance(glyphs_[i]);
        }
        top -= line.size * style_.lineHeight;
    }
}
