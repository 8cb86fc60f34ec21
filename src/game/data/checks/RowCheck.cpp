/*
 * Turns a broken rule about a table row into a thrown `TableFault` that carries the table's name,
 * the row's index and the column. The list rules parse the cell first, then test its length, then
 * the range of its numbers, so a cell with several faults reports the first in that order.
 */
#include "game/data/checks/RowCheck.h"

#include <utility>

#include "engine/core/NumberText.h"

void RowCheck::Fail(std::string_view column, std::string_view reason) const {
    throw TableFault(table_, row_, column, reason);
}

void RowCheck::Require(bool holds, std::string_view column, std::string_view reason) const {
    if (!holds) Fail(column, reason);
}

void RowCheck::Within(std::string_view column, double value, double least, double greatest) const {
    // Both bounds are themselves allowed. Seven digits print `kMaxAmount` as 1000000, where six
    // would give 1e+06.
    if (value < least) Fail(column, Formatted("must be at least {:.7g}", least));
    if (value > greatest) Fail(column, Formatted("must be at most {:.7g}", greatest));
}

void RowCheck::Positive(std::string_view column, double value) const {
    Require(value > 0, column, "must be above 0");
    // `Within` alone would let 0 pass; this call adds the upper limit, `kMaxAmount`.
    Within(column, value, 0);
}

void RowCheck::Factor(std::string_view column, double value) const {
    constexpr double kLeast = 0.1;
    constexpr double kGreatest = 25;
    Within(column, value, kLeast, kGreatest);
}

void RowCheck::NotEmpty(std::string_view column, std::string_view text) const {
    Require(!text.empty(), column, "must not be empty");
}

template <class Number>
std::vector<Number> RowCheck::Numbers(std::string_view column, std::string_view cell, int count,
                                      std::vector<Number> (*parse)(std::string_view)) const {
    std::vector<Number> numbers;
    try {
        numbers = parse(cell);
    } catch (const std::invalid_argument& error) {
        // The parser knows only the cell's text, so its error is thrown anew with the table, row
        // and column.
        Fail(column, error.what());
    }
    // An empty cell parses to no numbers: it passes without a count, but with a count of 3 it
    // fails as "must list 3 number(s), not 0".
    if (count != kAnyCount && std::ssize(numbers) != count) {
        Fail(column, Formatted("must list {} number(s), not {}", count, numbers.size()));
    }
    for (const Number number : numbers) Within(column, number, 0);
    return numbers;
}

std::vector<int> RowCheck::Ints(std::string_view column, std::string_view cell, int count) const {
    return Numbers(column, cell, count, ListCell::Ints);
}

std::vector<float> RowCheck::Floats(std::string_view column, std::string_view cell, int count) const {
    return Numbers(column, cell, count, ListCell::Floats);
}
