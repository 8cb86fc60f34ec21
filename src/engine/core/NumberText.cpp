/*
 * Formats numbers through fmt and parses them with `std::from_chars`. Both parsers share one
 * template, which trims first and reports failure as an empty optional rather than throwing.
 */
#include "engine/core/NumberText.h"

#include <charconv>
#include <cmath>

namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that doesn't fit, so "12px" yields 12 but is refused
    // because `end` falls short.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string ToText(bool value) {
    return value ? "True" : "False";
}

std::string ToText(float value) {
    // Negative zero equals 0, so it prints as "0", not "-0".
    return fmt::format("{:.7g}", value == 0 ? 0.0F : value);
}

std::string ToFixedText(float value, int decimals) {
    return fmt::format("{:.{}f}", value, decimals);
}

std::string ToShortText(float value, int decimals) {
    std::string text = ToFixedText(value, decimals);
    // Without the test, "100" at no decimals would shrink to "1".
    if (decimals > 0) text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    // -0.04 at one decimal goes from "-0.0" through "-0." to "-0".
    return text == "-0" ? "0" : text;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = Parse<float>(text);
    // `from_chars` also accepts "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    // For blank text, `substr` would throw on npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}
