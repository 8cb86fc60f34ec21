#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// A text quoted in a message: in double quotes, shown as `Printable` does, and cut to its first `kExcerptLength`
/// bytes, whole characters only, with the size of the whole when it is longer: "abc…" (3 MB).
inline constexpr std::size_t kExcerptLength = 40;

std::string Quoted(std::string_view text);

/// The text with each control character written as an escape ("\x00", "\n", "\x1b"), and each byte that begins no
/// whole UTF-8 character ("\xb1"). A message is read as far as its first NUL byte, and the rest of it would be lost; a
/// stray byte would be dropped from the screen, or taken with its neighbours for another character.
std::string Printable(std::string_view text);

/// A path named in a message: one longer than `kPathLength` bytes keeps its file name whole, and the start and the end
/// of its folders around "…", so that what the message says of the file still fits on the screen.
inline constexpr std::size_t kPathLength = 100;

std::string ShortPath(std::string_view path);

/// At most `length` bytes of UTF-8, cut before a character that would not fit whole.
std::string_view CutToLength(std::string_view text, std::size_t length);
