#pragma once

#include <filesystem>

#include "game/data/tables/TableSet.h"

/// Reads every "<Table>.csv" of a folder and checks the tables, also against each other.
/// The first fault is thrown as a `FatalError` with file, row, column and reason.
TableSet LoadTables(const std::filesystem::path& folder);
