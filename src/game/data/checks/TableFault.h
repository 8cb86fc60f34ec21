#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// A broken rule and the cell that breaks it; `what()` is the reason.
struct TableFault : std::runtime_error {
    TableFault(std::string table, std::size_t row, std::string_view column, std::string_view reason);

    std::string table;
    std::size_t row;  ///< Index into the table's rows; their count for a row that is missing.
    std::string column;
};
