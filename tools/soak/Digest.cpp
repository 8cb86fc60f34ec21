/*
 * Folds each byte into the running value, xor before multiply, wrapping at 64 bits.
 */
#include "soak/Digest.h"

#include <fmt/format.h>

void Digest::Add(std::span<const std::byte> bytes) {
    for (const std::byte byte : bytes) value_ = (value_ ^ std::to_integer<std::uint64_t>(byte)) * kPrime;
}

std::string Digest::ToText() const {
    return fmt::format("{:016x}", value_);
}
