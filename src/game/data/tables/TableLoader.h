#pragma once

#include <filesystem>

#include "game/data/tables/TableSet.h"

/// Reads every "<Table>.csv" of a folder and checks the tables, also against each other.
/// The first fault is thrown as a `FatalError` with file, row, column and reason.
/// `furtherCheck` may throw a `TableFault` of its own, which is reported in the same way.
TableSet LoadTables(const std::filesystem::path& folder, void (*furtherCheck)(const TableSet&) = nullptr);
