/*
 * Knows the home scene by "Main" in the active scene's name: 2_Main matches, 3_Game does not.
 */
#include "game/flow/SceneNames.h"

#include "engine/scene/Scenes.h"

bool SceneNames::IsHomeActive() {
    return Scenes::ActiveName().find("Main") != std::string::npos;
}
