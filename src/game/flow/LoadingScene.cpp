#include "game/flow/LoadingScene.h"

#include "game/data/GameData.h"
#include "game/flow/GameConfig.h"
#include "game/home/MainManager.h"
#include "game/ui/loading/View_LoadingPage.h"
#include "vantor/pages/UIManager.h"
#include "vantor/sdk/SDKWrap.h"

namespace {

/// The home scene would do this, but a new player goes straight to the raid.
void GrantStarterCards() {
    MainManager& home = MainManager::Instance();
    home.InitCardData();
    home.InitAttributeData();
}

}  // namespace

void LoadingScene::OnCreate() {
    GameData::Init();
}

void LoadingScene::OnStart() {
    GameConfig::EnsureSceneCommon();
    Vantor::SDKWrap::Init();
    const bool isFirstMatch = GameData::IsFirstMatchTutorial();
    Vantor::UIManager::InitialisePages();
    if (isFirstMatch) GrantStarterCards();
    Vantor::UIManager::GetPage<View_LoadingPage>()->StartLoading(isFirstMatch);
}
