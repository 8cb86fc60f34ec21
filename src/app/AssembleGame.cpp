#include "app/AssembleGame.h"

#include <cstdio>

#include "content/Content.h"
#include "content/TableArt.h"
#include "content/scenes/NoticeScene.h"
#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/Input.h"
#include "game/data/GameData.h"
#include "game/data/save/SaveCheck.h"
#include "game/data/tables/TableLoader.h"
#include "game/home/MainManager.h"

namespace {

std::optional<std::string> OpenSave(const std::filesystem::path& folder) {
    auto notice = Service<SaveStore>().Open(folder, CheckSave);
    // Not through the log, which the player's build switches off.
    if (notice) fmt::print(stderr, "{}\n", *notice);
    Service<AnalyticsSdk>().Open(folder);
    return notice;
}

/// A run that skips the boot scene would otherwise save a new player's values over those that are there.
void LoadPlayer() {
    GameData::Init();
    MainManager::Instance().InitMainData();
}

}  // namespace

std::optional<std::string> AssembleGame(const GameOptions& options) {
    Random::Seed(options.seed);
    if (options.size) Screen::FitInto(*options.size);
    Service<Input>();  // From the first frame on, whether or not anything has been pressed.
    Service<TableSet>() = LoadTables(options.tables, CheckTableArt);
    RegisterContent(options.buildType);

    const std::string scene = options.scene.empty() ? kBootScene : options.scene;
    if (!Scenes::IsRegistered(scene)) throw FatalError(fmt::format("There is no scene called \"{}\"", scene));
    auto notice = OpenSave(options.saveDir);
    if (scene != kBootScene) LoadPlayer();
    Scenes::Load(scene);
    return notice;
}

void ShowSaveNotice(std::string notice) {
    LoadNoticeScene("About your save", std::move(notice), [] {
        Service<SaveStore>().NoticeShown();
        Scenes::Load(kBootScene);
    });
}
