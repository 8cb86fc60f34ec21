#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// A 64-bit FNV-1a hash of whatever is added to it, in order. It depends on nothing but the bytes, so that two
/// builds of one run give the same value.
class Digest {
public:
    void Add(std::span<const std::byte> bytes);
    void Add(std::string_view text) { Add(std::as_bytes(std::span(text))); }

    std::uint64_t Value() const { return value_; }
    /// Sixteen hexadecimal digits.
    std::string ToText() const;

private:
    static constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325;
    static constexpr std::uint64_t kPrime = 0x100000001b3;

    std::uint64_t value_ = kOffsetBasis;
};
