/*
 * Builds the boot scene, which is a LoadingScene object and the loading page on a canvas, and
 * separately fills a common object with the game's configuration, time handling, frame rate text
 * and mouse cursor. The caller supplies the build type and the object to fill.
 */
#include "content/scenes/BootScene.h"

#include "content/pages/LoadingPage.h"
#include "content/widgets/Canvases.h"
#include "engine/render/SpriteLibrary.h"
#include "game/debug/FpsText.h"
#include "game/debug/MouseController.h"
#include "game/flow/GameConfig.h"
#include "game/flow/LoadingScene.h"
#include "game/services/TimeHandler.h"

void BuildBootScene(SceneObject& scene) {
    scene.AddChild("LoadingScene").Add<LoadingScene>();
    AddPage(PageCanvas(scene), "LoadingPage", BuildLoadingPage);
}

void BuildSceneCommon(SceneObject& root, EBuildType buildType) {
    root.Add<GameConfig>().BuildType = buildType;
    root.Add<TimeHandler>();
    root.Add<FpsText>();

    auto& cursor = root.Add<MouseController>();
    cursor.cursor_normal = SpriteLibrary::Named("Icon/Cursor");
    cursor.cursor_click = SpriteLibrary::Named("Icon/CursorClick");
    cursor.offset = {18, 6};  // The arrow's tip.
}
