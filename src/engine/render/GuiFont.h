#pragma once

#include <imgui.h>

#include <optional>
#include <string_view>

#include "engine/render/Sprite.h"

/// Dear ImGui's font. It starts with Latin letters and learns other characters as texts use them.
class GuiFont {
public:
    static constexpr float kSize = 40;

    GuiFont();

    /// A new character shows after the next `Refresh`.
    void Require(std::string_view text);
    /// Call between frames.
    void Refresh();

private:
    ImFontGlyphRangesBuilder characters_;
    ImVector<ImWchar> ranges_;
    std::optional<Sprite> sheet_;
    bool stale_ = true;
};
