#pragma once

struct TableSet;

/// Throws a `TableFault` for the first row that calls for a picture, a figure or a sound that the game does not have.
void CheckTableArt(const TableSet& tables);
