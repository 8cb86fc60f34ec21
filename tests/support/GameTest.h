#pragma once

#include "app/GameOptions.h"
#include "engine/store/TemporaryFolder.h"
#include "playtest/Driver.h"
#include "support/EngineTest.h"

/// The assembled game on a temporary save, with a `player` to play it. Nothing runs until `Start`.
class GameTest : public EngineTest {
protected:
    /// The game ends, and its save store's thread with it, before the save's folder goes.
    ~GameTest() override { world.reset(); }

    /// Starts the game and runs the first frame of the boot scene, or of the one named.
    /// Called again it is a restart: a new run on the same save.
    void Start(std::string scene = {});

    /// `Start` without that first frame: the place to put a test's own values into the save.
    void Assemble(std::string scene = {});

    /// After `Assemble`: reads the save, and marks both tutorials in it as finished.
    static void SkipTutorials();

    TemporaryFolder saveFolder;
    GameOptions options{.saveDir = saveFolder.Path()};
    Driver player;
};
