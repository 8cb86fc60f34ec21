#pragma once

#include <string>
#include <string_view>

/// Each byte that is not part of a valid sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
/// The same, added to the end of `decoded`.
void AppendDecodedUtf8(std::string_view text, std::u32string& decoded);
std::string EncodeUtf8(std::u32string_view text);
