/*
 * Lets a test change the loaded save before the home scene's first frame.
 */
#include "support/HomeTest.h"

#include "game/flow/SceneNames.h"

void HomeTest::StartHome(const std::function<void()>& prepareSave) {
    Assemble(SceneNames::kHome);
    SkipTutorials();
    prepareSave();
    player.Wait(0.5F);
}
