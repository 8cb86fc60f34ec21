#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

// Numbers to and from text. None of it depends on the locale.

template <std::integral T>
std::string ToText(T value) {
    return std::to_string(value);
}
/// "True" or "False".
std::string ToText(bool value);
/// At most seven significant digits and no trailing zeros: "38.5", "264".
std::string ToText(float value);
/// Exactly `decimals` digits after the point.
std::string ToFixedText(float value, int decimals);
/// At most `decimals` digits after the point, without trailing zeros.
std::string ToShortText(float value, int decimals);

/// None unless the whole text, spaces around it aside, is one number in range.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// Empty pieces are kept: "a||b" has three, and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);

/// Fills "{0}", "{1}" ... in a text that is known only at run time; for a literal, use `Formatted`.
template <class... Args>
std::string Filled(std::string_view pattern, const Args&... args) {
    return fmt::format(fmt::runtime(pattern), args...);
}

template <class... Args>
std::string Formatted(fmt::format_string<Args...> pattern, Args&&... args) {
    return fmt::format(pattern, std::forward<Args>(args)...);
}
