#include "engine/core/Excerpt.h"

#include <fmt/format.h>

namespace {

constexpr std::size_t kKilobyte = 1024;

bool ContinuesCharacter(char byte) {
    constexpr unsigned kContinuationMask = 0xC0;
    constexpr unsigned kContinuation = 0x80;
    return (static_cast<unsigned char>(byte) & kContinuationMask) == kContinuation;
}

std::string SizeText(std::size_t bytes) {
    if (bytes < kKilobyte) return fmt::format("{} bytes", bytes);
    if (bytes < kKilobyte * kKilobyte) return fmt::format("{} kB", bytes / kKilobyte);
    return fmt::format("{} MB", bytes / (kKilobyte * kKilobyte));
}

}  // namespace

std::string_view CutToLength(std::string_view text, std::size_t length) {
    if (text.size() <= length) return text;
    std::size_t end = length;
    while (end > 0 && ContinuesCharacter(text[end])) --end;
    return text.substr(0, end);
}

std::string Quoted(std::string_view text) {
    const std::string_view excerpt = CutToLength(text, kExcerptLength);
    if (excerpt.size() == text.size()) return fmt::format("\"{}\"", text);
    return fmt::format("\"{}…\" ({})", excerpt, SizeText(text.size()));
}
