#include "support/GameTest.h"

#include "app/AssembleGame.h"

void GameTest::Start(std::string scene) {
    Assemble(std::move(scene));
    Step();
}

void GameTest::Assemble(std::string scene) {
    RestartWorld();
    options.scene = std::move(scene);
    AssembleGame(options);
}
