/*
 * Converts between UTF-8 and single code points, decoding through a HarfBuzz buffer and encoding
 * by hand.
 */
#include "engine/ui/text/Utf8.h"

#include <hb.h>

#include <array>
#include <memory>

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    AppendDecodedUtf8(text, decoded);
    return decoded;
}

void AppendDecodedUtf8(std::string_view text, std::u32string& decoded) {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    const int size = static_cast<int>(text.size());
    // HarfBuzz puts a replacement character where the bytes are not valid UTF-8, so bad input does
    // not stop the decoding.
    hb_buffer_add_utf8(buffer.get(), text.data(), size, 0, size);

    unsigned count = 0;
    const hb_glyph_info_t* characters = hb_buffer_get_glyph_infos(buffer.get(), &count);
    // The buffer was never shaped, so `codepoint` still holds characters and not glyph indices.
    for (unsigned i = 0; i < count; ++i) decoded += static_cast<char32_t>(characters[i].codepoint);
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr std::array<char32_t, 4> kLeadMarks = {0x00, 0xC0, 0xE0, 0xF0};
    constexpr int kBitsPerTrailByte = 6;

    std::string encoded;
    for (const char32_t character : text) {
        // U+20AC passes two of the three limits and gets two trail bytes: 0xE0 | 0x2, then 0x82
        // and 0xAC.
        const int trailBytes = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        encoded += static_cast<char>(kLeadMarks[trailBytes] | (character >> (kBitsPerTrailByte * trailBytes)));
        for (int i = trailBytes - 1; i >= 0; --i) {
            encoded += static_cast<char>(0x80 | ((character >> (kBitsPerTrailByte * i)) & 0x3F));
        }
    }
    return encoded;
}
