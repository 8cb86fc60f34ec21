#pragma once

#include "game/data/GameData.h"
#include "game/data/tables/TableSet.h"
#include "support/EngineTest.h"

/// A world with the shipped tables, the game's layers and a new player, whose save lives in memory. No scene is loaded.
class GameDataTest : public EngineTest {
protected:
    GameDataTest();

    /// Gives the world its tables and layers; needed again after `RestartWorld`.
    static void InstallGameData();

    /// This test's own copy: put in the numbers that it depends on, so that tuning the game does not break it.
    static TableSet& TestTables() { return Service<TableSet>(); }
};
