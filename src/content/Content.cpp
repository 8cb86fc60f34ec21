/*
 * Fills the current world's registries with the game's content. Layers are defined first, then
 * assets, resources and scenes are registered as addresses or names paired with the functions that
 * find or build them. A scene becomes loadable by name through this step.
 */
#include "content/Content.h"

#include "content/GameLayers.h"
#include "content/base/Cage.h"
#include "content/floors/FloorAssets.h"
#include "content/reserve/Reserve.h"
#include "content/scenes/BootScene.h"
#include "content/scenes/HomeScene.h"
#include "content/scenes/RaidScene.h"
#include "content/units/Soldiers.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetPaths.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "game/flow/GameConfig.h"
#include "game/flow/SceneNames.h"
#include "game/home/Main_PlayerBase.h"
#include "game/services/AudioAssets.h"

namespace {

/// The group that a sprite is loaded with: the raid's own wait for the first raid.
const char* LabelOfSprite(std::string_view address) {
    // The slashes on both sides make this match a whole folder: ".../Icon_Game_Reward/Gem.png"
    // gets "game_ui", while a folder called "Icon_Game_Reward2" gets "main".
    return address.find("/Icon_Game_Reward/") != std::string_view::npos ? "game_ui" : "main";
}

void RegisterSprites(AssetCatalogue& catalogue) {
    for (const std::string& address : SpriteLibrary::Addresses()) {
        // The loader keeps its own copy of the address, so it stays valid after the loop has moved
        // on.
        catalogue.Add<Sprite>(address, {LabelOfSprite(address)}, [address] { return SpriteLibrary::Find(address); });
    }
}

void RegisterAssets(AssetCatalogue& catalogue) {
    RegisterSprites(catalogue);
    RegisterAudioClips(catalogue);
    RegisterSoldiers(catalogue);
    catalogue.AddTemplate(Main_PlayerBase::kPrisonerAddress, {}, {"PresidentArrest", BuildPrisoner});
    RegisterReserve(catalogue);
    RegisterFloors(catalogue, AssetPaths::Source() / "floors");
}

void RegisterResources(EBuildType buildType) {
    // The build type is captured by value, because the builder is kept after this function has
    // returned.
    Resources::Register(
        {GameConfig::kSceneCommon, [buildType](SceneObject& root) { BuildSceneCommon(root, buildType); }});
}

// `AssembleGame` checks its start scene against these names, so a scene missing here is refused
// there.
void RegisterScenes() {
    Scenes::Register({kBootScene, BuildBootScene});
    Scenes::Register({SceneNames::kHome, BuildHomeScene});
    Scenes::Register({SceneNames::kRaid, BuildRaidScene});
}

}  // namespace

void RegisterContent(EBuildType buildType) {
    DefineGameLayers();
    RegisterAssets(Service<AssetCatalogue>());
    RegisterResources(buildType);
    RegisterScenes();
}
