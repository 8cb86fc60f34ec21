#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/checks/TableFault.h"
#include "game/data/tables/Table.h"

/// States rules about one row. The first that does not hold is thrown as a `TableFault`.
class RowCheck {
public:
    /// No amount in a table is greater, so that sums of them stay far from overflowing.
    static constexpr int kMaxAmount = 1'000'000;

    template <class Row>
    RowCheck(const Table<Row>& table, const Row& row)
        : table_(table.name), row_(static_cast<std::size_t>(&row - table.Data.data())) {}

    /// For rules about the table as a whole: points below its last row.
    template <class Row>
    explicit RowCheck(const Table<Row>& table) : table_(table.name), row_(table.Data.size()) {}

    [[noreturn]] void Fail(std::string_view column, std::string_view reason) const;
    void Require(bool holds, std::string_view column, std::string_view reason) const;

    void Within(std::string_view column, double value, double least, double greatest = kMaxAmount) const;
    void Positive(std::string_view column, double value) const;
    /// A multiplier of health, damage or speed. Far enough from 1, any of them makes a fight endless.
    void Factor(std::string_view column, double value) const;
    void NotEmpty(std::string_view column, std::string_view text) const;

    /// The items of a list cell, which must be numbers from 0 to `kMaxAmount`, and `count` of them when it is given.
    std::vector<int> Ints(std::string_view column, std::string_view cell, int count = kAnyCount) const;
    std::vector<float> Floats(std::string_view column, std::string_view cell, int count = kAnyCount) const;

private:
    static constexpr int kAnyCount = -1;

    template <class Number>
    std::vector<Number> Numbers(std::string_view column, std::string_view cell, int count,
                                std::vector<Number> (*parse)(std::string_view)) const;

    const char* table_;
    std::size_t row_;
};

/// The table has at least `leastRows` rows, whose ids count up from `firstId`.
template <class Row>
void CheckNumbering(const Table<Row>& table, int leastRows, int firstId = 1) {
    int expected = firstId;
    for (const Row& row : table) {
        RowCheck(table, row)
            .Require(row.id == expected, "id", "must be " + std::to_string(expected) + ": ids count up without gaps");
        ++expected;
    }
    RowCheck(table).Require(table.Count() >= leastRows, "id",
                            "the table needs at least " + std::to_string(leastRows) + " row(s)");
}

template <class Row>
void CheckUniqueIds(const Table<Row>& table) {
    for (const Row& row : table)
        RowCheck(table, row).Require(table.Get(row.id) == &row, "id", "an earlier row has this id");
}
