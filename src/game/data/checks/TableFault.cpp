/*
 * Copies the reason and the column, since the views may point at temporary text that is gone
 * before the fault is caught.
 */
#include "game/data/checks/TableFault.h"

TableFault::TableFault(std::string table, std::size_t row, std::string_view column, std::string_view reason)
    : std::runtime_error(std::string(reason)), table(std::move(table)), row(row), column(column) {}
