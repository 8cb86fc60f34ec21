#include "engine/core/Excerpt.h"

#include <fmt/format.h>
#include <cmath>

namespace {

/// Sizes are given in units of 1000 bytes, as a file manager gives them.
constexpr double kUnitStep = 1000;
/// Bytes of a folder's start and of its end that a short path keeps.
constexpr std::size_t kPathSide = kPathLength / 2 - 5;

bool ContinuesCharacter(char byte) {
    constexpr unsigned kContinuationMask = 0xC0;
    constexpr unsigned kContinuation = 0x80;
    return (static_cast<unsigned char>(byte) & kContinuationMask) == kContinuation;
}

/// Rounded to a tenth, which is left out when it is 0: "3 MB", "2.5 MB".
std::string SizeText(std::size_t bytes) {
    if (bytes < kUnitStep) return fmt::format("{} bytes", bytes);
    double size = static_cast<double>(bytes) / kUnitStep;
    const char* unit = "kB";
    for (const char* larger : {"MB", "GB", "TB"}) {
        if (std::round(size * 10) < kUnitStep * 10) break;
        size /= kUnitStep;
        unit = larger;
    }
    std::string figure = fmt::format("{:.1f}", size);
    if (figure.ends_with(".0")) figure.resize(figure.size() - 2);
    return fmt::format("{} {}", figure, unit);
}

/// At most `length` bytes from the end of UTF-8, cut after a character that would not fit whole.
std::string_view LastBytes(std::string_view text, std::size_t length) {
    if (text.size() <= length) return text;
    std::size_t start = text.size() - length;
    while (start < text.size() && ContinuesCharacter(text[start])) ++start;
    return text.substr(start);
}

/// Always two hex digits, so that a NUL before digits reads as itself ("1\x0020"), where "\0" would look like "\020".
std::string Escape(char control) {
    switch (control) {
        case '\t': return "\\t";
        case '\n': return "\\n";
        case '\r': return "\\r";
        default: return fmt::format("\\x{:02x}", static_cast<unsigned char>(control));
    }
}

}  // namespace

std::string_view CutToLength(std::string_view text, std::size_t length) {
    if (text.size() <= length) return text;
    std::size_t end = length;
    while (end > 0 && ContinuesCharacter(text[end])) --end;
    return text.substr(0, end);
}

std::string Printable(std::string_view text) {
    constexpr unsigned char kFirstPrintable = 0x20;
    constexpr char kDelete = 0x7F;
    std::string printable;
    printable.reserve(text.size());
    for (const char letter : text) {
        const bool isControl = static_cast<unsigned char>(letter) < kFirstPrintable || letter == kDelete;
        if (isControl) {
            printable += Escape(letter);
        } else {
            printable += letter;
        }
    }
    return printable;
}

std::string Quoted(std::string_view text) {
    const std::string_view excerpt = CutToLength(text, kExcerptLength);
    if (excerpt.size() == text.size()) return fmt::format("\"{}\"", Printable(text));
    return fmt::format("\"{}…\" ({})", Printable(excerpt), SizeText(text.size()));
}

std::string ShortPath(std::string_view path) {
    if (path.size() <= kPathLength) return std::string(path);
    const std::size_t nameStart = path.find_last_of('/') + 1;  // 0 when it has no folder
    const std::string_view folders = path.substr(0, nameStart);
    std::string shortened =
        fmt::format("{}…{}{}", CutToLength(folders, kPathSide), LastBytes(folders, kPathSide), path.substr(nameStart));
    // Folders only a little longer than the two sides would come out longer for the "…".
    return shortened.size() < path.size() ? shortened : std::string(path);
}
