/*
 * Loads the shipped tables once per process and copies them into place, so a test's edits never
 * reach the originals.
 */
#include "support/GameDataTest.h"

#include "content/GameLayers.h"
#include "engine/assets/AssetPaths.h"
#include "game/data/tables/TableLoader.h"

GameDataTest::GameDataTest() {
    InstallGameData();
    GameData::Init();
}

void GameDataTest::InstallGameData() {
    static const TableSet shipped = LoadTables(AssetPaths::Source() / "tables");
    Service<TableSet>() = shipped;
    DefineGameLayers();
}
