/*
 * Runs the four groups of table rules in order; the first fault thrown ends the run.
 */
#include "game/data/checks/TableChecks.h"

void CheckTables(const TableSet& tables) {
    CheckCardTables(tables);
    CheckRaidTables(tables);
    CheckProgressTables(tables);
    CheckFirstMatch(tables);
}
