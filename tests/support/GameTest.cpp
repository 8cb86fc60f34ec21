/*
 * Assembles the game in a new world on each call, with the same save folder unless a test changes
 * the options.
 */
#include "support/GameTest.h"

#include "app/AssembleGame.h"
#include "game/data/GameData.h"

void GameTest::Start(std::string scene) {
    Assemble(std::move(scene));
    Step();
}

void GameTest::Assemble(std::string scene) {
    RestartWorld();
    options.scene = std::move(scene);
    AssembleGame(options);
}

void GameTest::SkipTutorials() {
    GameData::Init();
    GameData::FinishGuide(GuideType::Level1);
    GameData::FinishGuide(GuideType::Upgrade);
}
