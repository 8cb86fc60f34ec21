/*
 * Parses a hexadecimal colour, also at compile time, and turns down other lengths and characters.
 */
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Color.h"

/// Reads "#RRGGBB" or "#RRGGBBAA", in either case.
constexpr std::optional<Color> ParseHtmlColor(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789abcdef0123456789ABCDEF";
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t number = 0;
    for (const char digit : text.substr(1)) {
        const std::size_t place = kDigits.find(digit);
        if (place == std::string_view::npos) return std::nullopt;
        // The digits are listed once for each case: 'b' stands at 11 and 'B' at 27, and both leave
        // 11.
        number = number * 16 + place % 16;
    }
    // Eight digits fill the 32 bits exactly; shifting out the low byte, the alpha, leaves RRGGBB.
    return text.size() == 7 ? Hex(number) : Hex(number >> 8, static_cast<float>(number & 0xFF) / 255);
}

/// White for a text that is no colour.
constexpr Color HtmlColor(std::string_view text) {
    return ParseHtmlColor(text).value_or(kWhite);
}
