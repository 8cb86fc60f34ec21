#pragma once

class SaveStore;

/// Looks a save over before the game trusts it, and changes nothing. The tables have to be loaded.
/// Throws `DamagedSave` for a value that the game cannot have written, and `FatalError` for a sound save that
/// names a card, building, difficulty or name that the tables lack.
void CheckSave(const SaveStore& store);
