#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

/// A glyph of the main face or of the fallback.
struct GlyphId {
    std::uint16_t index = 0;
    bool fallback = false;

    std::uint32_t Key() const { return index * 2U + fallback; }
};

struct ShapedGlyph {
    GlyphId id;
    int character = 0;  ///< Index of the character that it shows.
    float advance = 0;  ///< In ems, kerning included.
    Vec2 offset{};      ///< In ems.
};

/// A glyph as a signed distance field: 128 on its edge, more inside. The top row comes first.
struct GlyphField {
    int width = 0;
    int height = 0;
    Vec2 topLeft{};  ///< From the pen, in pixels.
    std::vector<std::uint8_t> distances;
};

/// The typeface of all text, with a fallback for the characters that it lacks.
class Font {
public:
    static constexpr int kFieldPixelsPerEm = 64;
    static constexpr int kFieldSpread = 12;  ///< Pixels from a glyph's edge to the end of its field.

    static Font& Shared();
    ~Font();

    float CapHeight() const;  ///< In ems.

    /// Into `glyphs`, which it clears first. A character that neither face has comes out as a blank.
    void Shape(std::u32string_view text, std::vector<ShapedGlyph>& glyphs);
    GlyphField Rasterise(GlyphId glyph);

private:
    class Face;

    Font();
    Face& FaceOf(bool fallback);
    bool NeedsFallback(char32_t character);

    std::unique_ptr<Face> main_;
    std::unique_ptr<Face> fallback_;  ///< Large, so opened on first need.
};
