#include "engine/core/Excerpt.h"

#include <fmt/format.h>
#include <array>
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

constexpr unsigned char kFirstMultiByte = 0x80;

/// The bytes of the whole UTF-8 character that `text` begins with: 1 for a single byte, and also for a byte that begins
/// no whole character, of which there may be many in a damaged file.
std::size_t CharacterLength(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    // The least and greatest second byte that each lead allows; the others must continue it. Leads that would only
    // spell a character in more bytes than it needs, or past U+10FFFF, or a surrogate, begin none.
    struct Lead {
        unsigned char first, last;
        std::size_t length;
        unsigned char leastSecond, greatestSecond;
    };
    constexpr std::array kLeads{
        Lead{0xC2, 0xDF, 2, 0x80, 0xBF}, Lead{0xE0, 0xE0, 3, 0xA0, 0xBF}, Lead{0xE1, 0xEC, 3, 0x80, 0xBF},
        Lead{0xED, 0xED, 3, 0x80, 0x9F}, Lead{0xEE, 0xEF, 3, 0x80, 0xBF}, Lead{0xF0, 0xF0, 4, 0x90, 0xBF},
        Lead{0xF1, 0xF3, 4, 0x80, 0xBF}, Lead{0xF4, 0xF4, 4, 0x80, 0x8F},
    };
    for (const Lead& kind : kLeads) {
        if (lead < kind.first || lead > kind.last) continue;
        if (text.size() < kind.length || byte(1) < kind.leastSecond || byte(1) > kind.greatestSecond) return 1;
        for (std::size_t next = 2; next < kind.length; ++next) {
            if (!ContinuesCharacter(text[next])) return 1;
        }
        return kind.length;
    }
    return 1;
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
    for (std::size_t at = 0; at < text.size();) {
        const char letter = text[at];
        const std::size_t length = CharacterLength(text.substr(at));
        if (length > 1) {
            printable += text.substr(at, length);
            at += length;
            continue;
        }
        const bool isControl = static_cast<unsigned char>(letter) < kFirstPrintable || letter == kDelete;
        // A byte that begins no whole character would be dropped or shown as another on the screen.
        const bool isStray = static_cast<unsigned char>(letter) >= kFirstMultiByte;
        if (isControl || isStray) {
            printable += Escape(letter);
        } else {
            printable += letter;
        }
        ++at;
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
