/*
 * Collects the characters that texts use, and rebuilds the font atlas once new ones have turned
 * up. Require only marks the set stale, because a rebuild clears the atlas that the running frame
 * draws from; Refresh does the work later.
 */
#include "engine/render/GuiFont.h"

#include <imgui_internal.h>

#include <cstring>
#include <utility>

GuiFont::GuiFont() {
    characters_.AddRanges(ImGui::GetIO().Fonts->GetGlyphRangesDefault());
}

void GuiFont::Require(std::string_view text) {
    const char* end = text.data() + text.size();
    for (const char* at = text.data(); at < end;) {
        unsigned character = 0;
        // Moves on by at least one byte, so the loop ends even if decoding consumes none.
        at += std::max(1, ImTextCharFromUtf8(&character, at, end));
        if (character > IM_UNICODE_CODEPOINT_MAX || characters_.GetBit(character)) continue;
        characters_.SetBit(character);
        stale_ = true;
    }
}

void GuiFont::Refresh() {
    if (!std::exchange(stale_, false)) return;
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    ranges_.clear();
    characters_.BuildRanges(&ranges_);
    ImFontConfig config;
    config.OversampleH = 1;
    atlas.TexGlyphPadding = 4;  // Room for the sprite atlas's smaller levels.
    atlas.Flags |= ImFontAtlasFlags_NoBakedLines;
    atlas.AddFontFromFileTTF(FALLBACK_FONT_FILE, kSize, &config, ranges_.Data);

    unsigned char* bytes = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsRGBA32(&bytes, &width, &height);
    Bitmap pixels(width, height);
    std::memcpy(static_cast<void*>(pixels.Data()), bytes, sizeof(Pixel) * width * height);
    // The sheet's address is the texture id, which the GUI's draw commands hand back as a sprite.
    atlas.SetTexID(&sheet_.emplace(std::move(pixels)));
}
