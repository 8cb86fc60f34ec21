/*
 * Injures files in ways picked by a seeded generator and returns a description of each injury. A
 * raw file is hurt at the level of bytes. A table or save is read whole, changed in memory and
 * written back, so the damage lies in its content and not in its form. Both of those go through
 * SpoilField, which differs between them only in its separators.
 */
#include "soak/Vandal.h"

#include <fmt/format.h>
#include <array>
#include <climits>
#include <sstream>

#include "engine/store/Files.h"
#include "engine/store/SaveDatabase.h"

namespace fs = std::filesystem;

namespace {

constexpr std::array kOddValues{"",       "0",       "1",          "7",           "99",          "-1",   "-500",
                                "0.0001", "2.5",     "5000",       "1000000",     "999999999",   "1e38", "1e999",
                                "nan",    "\"odd\"", "2147483647", "-2147483648", "99999999999", "true", "null",
                                "[]",     "{}",      "1|2"};
constexpr int kMostFlips = 8;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

}  // namespace

std::string Vandal::DamageFile(const fs::path& file) {
    if (Chance(0.15F)) {
        fs::remove(file);
        return "removed";
    }
    std::string bytes = ReadFile(file);
    // This draw comes after the one for removal, so about a quarter of files are cut (0.85 * 0.3)
    // and the rest have bits flipped.
    if (Chance(0.3F)) {
        const int length = Below(bytes.size());
        fs::resize_file(file, length);
        return fmt::format("cut to {} bytes", length);
    }
    const int flips = 1 + Below(kMostFlips);
    for (int left = flips; left > 0;) {
        // Most of a database is empty space, where a flip would show nothing.
        char& byte = bytes[Below(bytes.size())];
        if (byte == 0) continue;
        byte = static_cast<char>(byte ^ (1 << Below(CHAR_BIT)));
        --left;
    }
    WriteFile(file, bytes);
    return fmt::format("{} bit(s) flipped", flips);
}

// Row 0 is spared while there is another row, and the lower of two draws favours the early ones.
// With 10 rows, draws of 6 and 3 give index 4, reported as row 5.
std::string Vandal::DamageTable(const fs::path& file) {
    std::vector<std::string> rows = Lines(ReadFile(file));
    // The early rows are those that the next match reads.
    const int row = std::min(1 + std::min(Below(rows.size()), Below(rows.size())), static_cast<int>(rows.size()) - 1);
    std::string act;
    if (Chance(0.85F)) {
        act = SpoilField(rows[row], ",|");
    } else if (Chance(0.7F)) {
        rows.erase(rows.begin() + row);
        act = "dropped";
    } else {
        rows.push_back(rows[row]);
        act = "repeated";
    }
    WriteFile(file, fmt::format("{}\n", fmt::join(rows, "\n")));
    return fmt::format("row {}, {}", row + 1, act);
}

std::string Vandal::DamageSave(const fs::path& file) {
    // As a tool that edits one value would, which keeps the count of commits.
    auto [entries, commits] = SaveDatabase::ReadAll(file);
    // Pick returns a copy, so the key still names the entry in the report after the erase.
    const std::string key = Pick(entries).first;
    std::string act = "dropped";
    if (Chance(0.85F)) {
        act = SpoilField(entries[key], ",:[]{}");
    } else {
        entries.erase(key);
    }
    SaveDatabase::Create(file, entries, commits);
    return fmt::format("{}, {}", key, act);
}

// A stretch followed by ':' is the name in a name and value pair and is passed over, so
// `{"a":5,"b":[1,2]}` offers 5, 1 and 2. Reading text[end] at the very end is allowed and gives a
// null character.
std::string Vandal::SpoilField(std::string& text, std::string_view separators) {
    std::vector<std::pair<std::size_t, std::size_t>> fields;
    for (auto start = text.find_first_not_of(separators); start != std::string::npos;) {
        const auto end = std::min(text.find_first_of(separators, start), text.size());
        if (text[end] != ':') fields.emplace_back(start, end - start);
        start = text.find_first_not_of(separators, end);
    }
    // Text made of separators alone, or empty, is replaced as a whole.
    if (fields.empty()) fields.emplace_back(0, text.size());

    const auto [start, length] = Pick(fields);
    const std::string sound = text.substr(start, length);
    const std::string_view odd = Pick(kOddValues);
    text.replace(start, length, odd);
    return fmt::format("'{}' at {} made '{}'", sound, start, odd);
}
