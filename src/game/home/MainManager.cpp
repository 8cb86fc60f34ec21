/*
 * Sets up the home scene, pays out rewards waiting there and starts loading the raid in the
 * background. OnStart does this only in the home scene; elsewhere the object is created but stays
 * idle. Whatever changes cards or gold is followed by a refresh of the cards that can level up.
 */
#include "game/home/MainManager.h"

#include "game/camera/CameraController_New.h"
#include "game/data/GameData.h"
#include "game/debug/GameDebugger.h"
#include "game/flow/GameConfig.h"
#include "game/flow/SceneNames.h"
#include "game/home/Main_PlayerBase.h"
#include "game/services/NewAudioController.h"
#include "game/ui/rewards/View_RewardPage.h"
#include "game/ui/shell/View_MainPage.h"
#include "vantor/pages/UIManager.h"

using Vantor::UIManager;

namespace {

constexpr float kPreloadDelay = 1;

void ShowReward(const CardCounts& cards, int gold = 0) {
    UIManager::GetPage<View_RewardPage>()->Init(cards, gold, /*isUnlockNewCard=*/false);
}

}  // namespace

void MainManager::OnCreate() {
    SingletonComponent::OnCreate();
    GameConfig::EnsureSceneCommon();
}

void MainManager::OnStart() {
    // Other scenes make one too, only to work out the cards' stats.
    if (!SceneNames::IsHomeActive()) return;
    Time::SetScale(1);
    Log::Info("[MainManager] 开始 主场景");
    if (GameConfig::Instance().BuildType == EBuildType::Test) GameDebugger::IsMain();
    NewAudioController::Init(/*isMain=*/true);
    InitRank();
    CameraController_New::Instance().SwitchMainBuildingCamera(Main_PlayerBase::kOverviewCamera);
    StartMainScene();
    StartRoutine(PrepareLoadGameScene());
}

void MainManager::StartMainScene() {
    // Pages must be initialised before any is fetched. The refresh comes last, so that it counts
    // what InitMainData and the level reward have just granted.
    UIManager::InitialisePages();
    UIManager::GetPage<View_MainPage>()->Refresh();
    Main_PlayerBase::Instance().Init();
    InitMainData();
    if (const auto pack = OpenLevelReward()) ShowReward(*pack);
    RefreshAllCardsCanLevelUp();
}

Routine MainManager::PrepareLoadGameScene() {
    // Lets the home scene run for a second before the raid starts loading.
    co_await Seconds(kPreloadDelay);
    loadSceneAsync = Scenes::LoadHeld(SceneNames::kRaid);
}

void MainManager::ClaimCard(int rarity, int cardNum) {
    const CardCounts pack = OpenCardsPackNew(rarity, cardNum);
    // One entry for each card id with its number of copies. Only these cards changed, so only they
    // are refreshed.
    for (const auto& [id, copies] : pack) {
        RefreshCardsCanLevelUp(id);
        Log::Info("ClaimCard: {0}, count {1}", id, copies);
    }
    ShowReward(pack);
}

void MainManager::ClaimProgressReward(int goldCount) {
    GameData::GoldIncrease(goldCount);
    ShowReward({}, goldCount);
    // Gold can bring any card within reach of an upgrade, so all are checked, and only after the
    // gold is added.
    RefreshAllCardsCanLevelUp();
}
