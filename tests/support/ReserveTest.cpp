/*
 * Puts an extra page or widget into the raid scene by registering a builder of its own under that
 * scene's name.
 */
#include "support/ReserveTest.h"

#include "content/scenes/RaidScene.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/scene/Scenes.h"
#include "game/flow/SceneNames.h"
#include "vantor/pages/UIManager.h"
#include "vantor/pages/UIPaths.h"

SceneObject& ReserveTest::StartMatchWith(const std::string& className, const std::function<void()>& prepareSave) {
    // The address is captured by value, since the builder can run after this function's locals are
    // gone.
    const auto buildScene = [address = Vantor::UIPaths::GetUIPagePath(className)](SceneObject& scene) {
        BuildRaidScene(scene);
        Instantiate(*Service<AssetCatalogue>().Get<Template>(address), scene.Find("Canvas"));
    };
    StartMatch([&] {
        prepareSave();
        // This runs after the game is assembled and before its first frame.
        Scenes::Register({SceneNames::kRaid, buildScene});
        Scenes::Load(SceneNames::kRaid);
    });
    return *Vantor::UIManager::Instance().Object().Find(className);
}
