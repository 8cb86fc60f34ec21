#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

/// What the tags around a character ask for; the text's own colour and size hold where they are silent.
struct CharacterStyle {
    std::optional<Color> color;
    std::optional<float> size;
};

/// A text with its tags taken out: `<color=#RRGGBB>`, `<size=40>` and their closing tags, which may nest.
/// Whatever is no such tag stays as it was written.
struct RichText {
    std::u32string characters;
    std::vector<CharacterStyle> styles;  ///< One for each character.

    static RichText Parse(std::string_view markup);
    static RichText Plain(std::string_view text);
    /// The same into this text, whose buffers are kept for it.
    void SetMarkup(std::string_view markup);
    void SetPlain(std::string_view text);
    /// Room for that many characters, so that a text no longer than that is set without allocating.
    void Reserve(std::size_t count) {
        characters.reserve(count);
        styles.reserve(count);
    }
};
