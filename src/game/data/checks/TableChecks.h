#pragma once

#include "game/data/checks/RowCheck.h"
#include "game/data/tables/TableSet.h"

/// Throws a `TableFault` for the first thing in the tables that would crash the game, dead-end it or mislead the
/// player. The game's code relies on these rules and does not test for them again.
void CheckTables(const TableSet& tables);

// Its steps, in order. Each may rely on those before it.
void CheckCardTables(const TableSet& tables);
void CheckRaidTables(const TableSet& tables);
void CheckProgressTables(const TableSet& tables);
void CheckFirstMatch(const TableSet& tables);
