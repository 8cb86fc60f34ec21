#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

// An enumeration whose names are data lists them in a function beside it:
//
//     constexpr auto EnumNames(Side) { return std::array{Named{Side::Left, "Left"}, Named{Side::Right, "Right"}}; }

template <class E>
struct Named {
    E value;
    const char* name;
};
// Spelled out for tools whose compilers cannot yet deduce an aggregate's arguments.
template <class E>
Named(E, const char*) -> Named<E>;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumNames(value);
};

/// A value without a name prints as its number.
template <NamedEnum E>
std::string ToText(E value) {
    for (const auto& named : EnumNames(value)) {
        if (named.value == value) return named.name;
    }
    return std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& named : EnumNames(E{})) {
        if (named.name == name) return named.value;
    }
    return std::nullopt;
}

template <NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, format_context& context) const {
        return fmt::formatter<std::string_view>::format(ToText(value), context);
    }
};
