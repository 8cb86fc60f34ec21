/*
 * Turns text into glyph ids with positions, and glyph ids into distance fields. Shaping cuts the
 * text into runs that share a face and lets that face append its glyphs, each marked with its face
 * so that rasterising later returns to the same one. The main face opens with the shared font, the
 * fallback when a character first calls for it. Shaping works in ems and is independent of the
 * pixel size that the fields are drawn at.
 */
#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H
#include <fmt/format.h>
#include <hb.h>

#include <stdexcept>

namespace {

// Makes a C library's release function the deleter of a `unique_ptr`, at no cost in size because
// the function is part of the type.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <typename T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

/// With one glyph to a character, a caret can stand between any two.
constexpr hb_feature_t kNoLigatures = {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

/// In 64ths of a pixel. The fallback has no bold cut, and would look frail beside the main face.
constexpr FT_Pos kFallbackEmboldening = 160;

}  // namespace

/// One font file: HarfBuzz places its glyphs and FreeType draws them.
class Font::Face {
public:
    Face(const char* path, bool isFallback) : isFallback_(isFallback) {
        OpenOutlines(path);
        const Handle<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path));
        // Both handles end with the constructor: the HarfBuzz font holds its own reference to the
        // face, and the face one to the file's bytes.
        const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(file.get(), 0));
        // A new HarfBuzz font is scaled to the face's units per em, which is why `Ems` need only
        // divide by that number.
        shaper_.reset(hb_font_create(face.get()));
        unitsPerEm_ = static_cast<float>(hb_face_get_upem(face.get()));
    }

    bool Has(char32_t character) const { return FT_Get_Char_Index(outlines_.get(), character) != 0; }

    float HeightOf(char32_t character) const {
        hb_glyph_extents_t extents{};
        hb_font_get_glyph_extents(shaper_.get(), FT_Get_Char_Index(outlines_.get(), character), &extents);
        return Ems(extents.y_bearing);
    }

    void Shape(std::u32string_view text, int begin, int end, std::vector<ShapedGlyph>& glyphs) const {
        const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
        hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
        // The cluster is the index in the whole text, not in the run, so the glyphs of a later run
        // still point at their own characters.
        for (int i = begin; i < end; ++i) hb_buffer_add(buffer.get(), text[i], i);
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
        // Fills in only what is still unset, here the script; the direction and language set above
        // stay.
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(shaper_.get(), buffer.get(), &kNoLigatures, 1);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        for (unsigned i = 0; i < count; ++i) {
            // After shaping, `codepoint` holds a glyph index and no longer a character.
            glyphs.push_back({.id = {static_cast<std::uint16_t>(infos[i].codepoint), isFallback_},
                              .character = static_cast<int>(infos[i].cluster),
                              .advance = Ems(places[i].x_advance),
                              .offset = {Ems(places[i].x_offset), Ems(places[i].y_offset)}});
        }
    }

    GlyphField Rasterise(std::uint16_t index) {
        const FT_GlyphSlot slot = outlines_->glyph;
        if (FT_Load_Glyph(outlines_.get(), index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
        // At 64 pixels to the em, 160 / 64 makes the outline 2.5 pixels bolder. The advance comes
        // from HarfBuzz and does not grow with it.
        if (isFallback_) FT_Outline_Embolden(&slot->outline, kFallbackEmboldening);
        // A field made from the coverage bitmap, unlike one made from the curves, is safe where they overlap.
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.rows == 0) return {};
        // The slot now holds a bitmap, so FreeType's bitmap renderer makes the field, the one
        // whose spread `OpenOutlines` sets.
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return {};

        const FT_Bitmap& bitmap = slot->bitmap;
        // A pixel is one byte, and taking the pitch as the width lets the rows be copied in one
        // block, padding included.
        return {.width = bitmap.pitch,
                .height = static_cast<int>(bitmap.rows),
                .topLeft = Vec2(slot->bitmap_left, slot->bitmap_top),
                .distances = {bitmap.buffer, bitmap.buffer + bitmap.rows * bitmap.pitch}};
    }

private:
    void OpenOutlines(const char* path) {
        FT_Library library = nullptr;
        FT_Face face = nullptr;
        FT_Init_FreeType(&library);
        // Owned before the font is opened, so a throw below still frees the library.
        library_.reset(library);
        if (FT_New_Face(library, path, 0, &face) != 0) {
            throw std::runtime_error(fmt::format("Cannot read the font {}", path));
        }
        outlines_.reset(face);
        FT_Set_Pixel_Sizes(face, 0, kFieldPixelsPerEm);
        FT_Property_Set(library, "bsdf", "spread", &kFieldSpread);
    }

    float Ems(hb_position_t units) const { return static_cast<float>(units) / unitsPerEm_; }

    // Must stand before `outlines_`: members are destroyed in reverse, and closing the library
    // first would free the face under its handle.
    Handle<FT_LibraryRec_, FT_Done_FreeType> library_;
    Handle<FT_FaceRec_, FT_Done_Face> outlines_;
    Handle<hb_font_t, hb_font_destroy> shaper_;
    float unitsPerEm_ = 1;
    bool isFallback_;
};

Font::Font() : main_(std::make_unique<Face>(MAIN_FONT_FILE, false)) {}

Font::~Font() = default;

Font& Font::Shared() {
    static Font font;
    return font;
}

float Font::CapHeight() const {
    static const float height = main_->HeightOf(U'H');
    return height;
}

void Font::Shape(std::u32string_view text, std::vector<ShapedGlyph>& glyphs) {
    glyphs.clear();
    glyphs.reserve(text.size());
    const int length = static_cast<int>(text.size());
    // For "ab" followed by two characters that only the fallback has, the runs are [0, 2) and [2,
    // 4). A run holds at least the character that it begins with, so the loop always advances.
    for (int begin = 0, end = 0; begin < length; begin = end) {
        const bool fallback = NeedsFallback(text[begin]);
        while (end < length && NeedsFallback(text[end]) == fallback) ++end;
        FaceOf(fallback).Shape(text, begin, end, glyphs);
    }
}

GlyphField Font::Rasterise(GlyphId glyph) {
    return FaceOf(glyph.fallback).Rasterise(glyph.index);
}

Font::Face& Font::FaceOf(bool fallback) {
    if (fallback && !fallback_) fallback_ = std::make_unique<Face>(FALLBACK_FONT_FILE, true);
    return fallback ? *fallback_ : *main_;
}

bool Font::NeedsFallback(char32_t character) {
    // The order matters: the fallback is opened only for a printable character that the main face
    // lacks. One that neither has stays with the main face and does not split its run.
    return character >= U' ' && !main_->Has(character) && FaceOf(true).Has(character);
}
