#include "content/Content.h"

#include "content/GameLayers.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "game/services/AudioAssets.h"

namespace {

/// The group that a sprite is loaded with: the raid's own wait for the first raid.
const char* LabelOfSprite(std::string_view address) {
    return address.find("/Icon_Game_Reward/") != std::string_view::npos ? "game_ui" : "main";
}

void RegisterSprites(AssetCatalogue& catalogue) {
    for (const std::string& address : SpriteLibrary::Addresses()) {
        catalogue.Add<Sprite>(address, {LabelOfSprite(address)}, [address] { return SpriteLibrary::Find(address); });
    }
}

void RegisterAssets(AssetCatalogue& catalogue) {
    RegisterSprites(catalogue);
    RegisterAudioClips(catalogue);
}

void RegisterResources([[maybe_unused]] EBuildType buildType) {}

void RegisterScenes() {
    Scenes::Register({kBootScene, [](SceneObject&) {}});
}

}  // namespace

void RegisterContent(EBuildType buildType) {
    DefineGameLayers();
    RegisterAssets(Service<AssetCatalogue>());
    RegisterResources(buildType);
    RegisterScenes();
}
