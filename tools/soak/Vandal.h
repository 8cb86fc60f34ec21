#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Random.h"

/// Damages files at random. Each act returns what it did, in words.
class Vandal {
public:
    explicit Vandal(std::uint32_t seed) : random_(seed) {}

    /// Cuts it short, flips bits of it, or removes it.
    std::string DamageFile(const std::filesystem::path& file);
    /// Spoils a cell of a CSV file, or drops or repeats a row.
    std::string DamageTable(const std::filesystem::path& file);
    /// Spoils or drops a value and leaves the database itself sound.
    std::string DamageSave(const std::filesystem::path& file);

    bool Chance(float share) { return random_.Value() < share; }
    auto Pick(const auto& items) { return *std::next(std::begin(items), Below(std::size(items))); }

private:
    int Below(std::size_t count) { return random_.Range(0, static_cast<int>(count)); }
    /// Replaces one of the stretches between `separators` with a value that does not belong there.
    std::string SpoilField(std::string& text, std::string_view separators);

    RandomGenerator random_;
};
