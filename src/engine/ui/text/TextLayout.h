#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/ui/text/Font.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextStyle.h"

struct PlacedGlyph {
    ShapedGlyph shape;
    char32_t character = 0;
    std::optional<Color> color;
    float size = 0;  ///< Before any shrinking.
    Vec2 pen{};      ///< On the baseline, from the box's bottom left.

    bool IsBlank() const { return character <= U' '; }
};

/// A text broken into lines and placed in a box. Each line has its capitals in its middle.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(const RichText& text, const TextStyle& style, Vec2 box) { Lay(text, style, box); }

    /// Lays out a text anew, in the buffers of the one before.
    void Lay(const RichText& text, const TextStyle& style, Vec2 box);
    /// Room for that many glyphs, so that a text no longer than that is laid out without allocating.
    void Reserve(std::size_t glyphs) {
        shapes_.reserve(glyphs);
        glyphs_.reserve(glyphs);
        lines_.reserve(1);
    }

    bool IsFor(const TextStyle& style, Vec2 box) const { return style == style_ && box == box_; }
    std::span<const PlacedGlyph> Glyphs() const { return glyphs_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    /// The room that the lines take, outline included.
    Vec2 Size() const;
    /// Below 1 when the text has shrunk to fit.
    float Scale() const { return scale_; }
    /// Where a caret in front of the given character stands, from the box's left.
    float CaretX(int character) const;

private:
    struct Line {
        int begin = 0;
        int end = 0;
        float width = 0;  ///< Without the blanks at its end.
        float size = 0;   ///< Of its largest glyph.
    };

    void Shape(const RichText& text);
    void Fit();
    bool Fits() const;
    bool IsTooWide() const;
    void CutShort();
    void BreakLines();
    int LineEnd(int begin) const;
    Line Measure(int begin, int end) const;
    void Place();
    float Advance(const PlacedGlyph& glyph) const { return glyph.shape.advance * glyph.size * scale_; }
    float Margin() const { return style_.outline * scale_; }

    TextStyle style_;
    Vec2 box_{};
    float scale_ = 1;
    bool brokeAWord_ = false;
    std::vector<ShapedGlyph> shapes_;  ///< Only while shaping.
    std::vector<PlacedGlyph> glyphs_;
    std::vector<Line> lines_;
};
