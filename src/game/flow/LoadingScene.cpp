#include "game/flow/LoadingScene.h"

#include "game/data/GameData.h"
#include "game/flow/GameConfig.h"
#include "game/home/MainManager.h"
#include "game/ui/loading/View_LoadingPage.h"
#include "vantor/pages/UIManager.h"
#include "vantor/sdk/SDKWrap.h"

void LoadingScene::OnCreate() {
    GameData::Init();
}

void LoadingScene::OnStart() {
    GameConfig::EnsureSceneCommon();
    Vantor::SDKWrap::Init();
    const bool isFirstMatch = GameData::IsFirstMatchTutorial();
    Vantor::UIManager::InitialisePages();
    // The home scene grants the starter cards, but a new player goes straight to the raid.
    if (isFirstMatch) MainManager::Instance().InitMainData();
    Vantor::UIManager::GetPage<View_LoadingPage>()->StartLoading(isFirstMatch);
}
