#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// A text quoted in a message: in double quotes, and cut to its first `kExcerptLength` bytes, whole characters only,
/// with the length of the whole when it is longer: "abc…" (2 MB).
inline constexpr std::size_t kExcerptLength = 40;

std::string Quoted(std::string_view text);

/// At most `length` bytes of UTF-8, cut before a character that would not fit whole.
std::string_view CutToLength(std::string_view text, std::size_t length);
