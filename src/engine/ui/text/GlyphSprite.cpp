/*
 * Turns glyph fields into sprites with bounds in ems and caches them by glyph key. Preparing
 * shapes one character a call and sends its glyphs through the same cache, so drawing later finds
 * them there.
 */
#include "engine/ui/text/GlyphSprite.h"

#include <optional>
#include <unordered_map>

namespace {

/// The printable ASCII characters, which `PrepareNextGlyph` goes through.
constexpr char32_t kLastPrepared = U'~';
char32_t nextPrepared = U'!';

// A 32 by 48 field with its top left at (4, 40) gets bounds from (0.0625, -0.125) to (0.5625,
// 0.625).
std::optional<GlyphSprite> MakeSprite(const GlyphField& field) {
    if (field.distances.empty()) return std::nullopt;
    constexpr float kEm = Font::kFieldPixelsPerEm;
    const Vec2 topLeft = field.topLeft / kEm;
    const Vec2 size = Vec2(field.width, field.height) / kEm;
    return GlyphSprite{Sprite::FromDistanceField(field.width, field.height, field.distances),
                       {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)}};
}

}  // namespace

const GlyphSprite* FindGlyphSprite(GlyphId glyph) {
    static std::unordered_map<std::uint32_t, std::optional<GlyphSprite>> sprites;
    // A glyph without ink keeps its empty entry, so it is not rasterised again. Map entries do not
    // move when the map grows, so returned pointers stay valid.
    const auto [entry, isNew] = sprites.try_emplace(glyph.Key());
    if (isNew) entry->second = MakeSprite(Font::Shared().Rasterise(glyph));
    return entry->second ? &*entry->second : nullptr;
}

void PrepareNextGlyph() {
    if (nextPrepared > kLastPrepared) return;
    std::vector<ShapedGlyph> glyphs;
    Font::Shared().Shape({&nextPrepared, 1}, glyphs);
    for (const ShapedGlyph& glyph : glyphs) FindGlyphSprite(glyph.id);
    ++nextPrepared;
}

bool AreGlyphsPrepared() {
    return nextPrepared > kLastPrepared;
}
