/*
 * Drives a match from the start of its scene through a prepare and a battle phase for each round.
 * `OnStart` records the starting values, sets up the pool, opponent, pages and building, and
 * leaves the assets to a routine. The game-start event leads to the first `StartPrepare`, and
 * `BuildingManager` calls it again after each change of floor. Both phase methods set the current
 * phase before they dispatch the change, so a listener that asks for it gets the new one.
 */
#include "game/flow/GameManager.h"

#include "engine/motion/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/sdk/PublisherSdk.h"
#include "game/battle/EnemyAI.h"
#include "game/battle/effects/PoolManager.h"
#include "game/board/NodeManager.h"
#include "game/board/Node_Barrack.h"
#include "game/camera/CameraController_New.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/debug/GameDebugger.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GuideManager.h"
#include "game/home/RankNpcs.h"
#include "game/services/AnalyticsWrap.h"
#include "game/services/NewAudioController.h"
#include "game/ui/hud/UI_GamePower.h"
#include "game/ui/hud/View_GamePage.h"
#include "game/ui/skills/View_GameCardPopup.h"
#include "vantor/assets/AssetsManager.h"
#include "vantor/event/EventSystem.h"
#include "vantor/pages/UIManager.h"

using Vantor::AssetsManager;
using Vantor::EventSystem;
using Vantor::UIManager;

namespace {

constexpr int kSafePoolCapacity = 3;
constexpr int kSafePoolLimit = 100;
constexpr int kLastRoundRow = 10;   ///< Higher floors use this row too.
constexpr int kTopArenaEnd = 1000;  ///< Trophies.
constexpr int kSkillChoices = 3;
constexpr float kSkillChoiceDelay = 1;  ///< Seconds.

}  // namespace

void GameManager::OnCreate() {
    SingletonComponent::OnCreate();
    // `OnStart` asks for the `GameConfig` instance, so the object that carries it is made here, a
    // step earlier.
    GameConfig::EnsureSceneCommon();
}

void GameManager::OnEnable() {
    EventSystem::AddListener<&GameManager::OnGameStart>(Vantor::EventName::OnGameStart, this);
}

void GameManager::OnDisable() {
    EventSystem::RemoveListener<&GameManager::OnGameStart>(Vantor::EventName::OnGameStart, this);
}

void GameManager::OnStart() {
    Time::SetScale(1);
    Log::Info("[GameManager] 开始 游戏场景");
    if (GameConfig::Instance().BuildType == EBuildType::Test) GameDebugger::IsMain();
    NewAudioController::Init(/*isMain=*/false);
    // The snapshot comes before the rest of the set-up, so that it shows the values with which the
    // player entered.
    InitAnalyticsData();
    Service<PublisherSdk>().GameStarted(GameData::PlayLevel());
    InitializeGame();
    // Nothing here waits for the assets; `IsAssetsLoaded` tells when they are ready.
    StartRoutine(LoadAssets());
}

void GameManager::InitAnalyticsData() {
    levelStartTime_ = GameData::PlayTime();
    startTrophy_ = GameData::Trophy();
    buildingLv_ = GameData::BuildingIndex();
    aiDifficulty_ = GameData::AiDifficulty();
}

void GameManager::InitializeGame() {
    Log::Info("[GameManager] 游戏开始初始化...");
    PoolManager::Instance().CreatePool(SafeBoxName, Unit_Furniture_SafeBox, kSafePoolCapacity, kSafePoolLimit);
    // Each step reads what the last one wrote: the match page picks the opponent, whose trophies pick the building.
    InitOpponentData();
    EnemyAI::Instance().Init();
    UIManager::InitialisePages();
    BuildingManager::Instance().Init();
    levelBrick_ = 0;
    levelGold_ = 0;
}

void GameManager::InitOpponentData() {
    // Entries that are still fresh are kept, so most of the time this does nothing.
    if (RankNpcs::AreStale()) GenerateRankNpc();
}

void GameManager::GenerateRankNpc() {
    RankNpcs::Generate(kTopArenaEnd);
}

Routine GameManager::LoadAssets() {
    isAssetsLoaded_ = false;
    std::vector<AssetLoad> loads = AssetsManager::LoadAssetsAsync({"prefabs_unit"});
    // Both groups are requested before the first wait, so the loop below only collects loads that
    // are already under way.
    std::ranges::copy(AssetsManager::LoadAssetsAsync<Sprite>({"game_ui"}), std::back_inserter(loads));
    for (const AssetLoad& load : loads) {
        co_await Until([&] { return load.IsDone(); });
        co_await NextFrame();
    }
    isAssetsLoaded_ = true;
}

void GameManager::StartPrepare() {
    currentPhase_ = GamePhase::Prepare;
    // Raised before the event, the guide and the HUD, which therefore see the first floor as round
    // 1.
    ++currentRound_;
    EventSystem::Dispatch(Vantor::EventName::OnPhaseChange);

    const BuildingManager& building = BuildingManager::Instance();
    // The index starts at 0, so the lowest floor is reported as "floor_1_build".
    const std::string progress = Formatted("floor_{0}_build", building.currentFloorIndex + 1);
    AnalyticsWrap::DesignEvent(buildingLv_, progress, aiDifficulty_);
    building.PlayerSoldierNode->SetActive(true);
    if (GameData::IsFirstMatchTutorial()) StartFloorGuide();
    CameraController_New::Instance().SwitchCamera(currentPhase_);
    PrepareHud();
    Log::Info("[GameManager] 进入准备阶段");
}

void GameManager::StartFloorGuide() const {
    GuideManager& guide = GuideManager::Instance();
    // Round 1 is set up by a plain call, while rounds 2 and 3 run as routines on the guide
    // manager. Later rounds have no guide.
    if (currentRound_ == 1) guide.InitGuide_Level1();
    if (currentRound_ == 2) guide.StartRoutine(guide.OnGuide_Level1_Round2());
    if (currentRound_ == 3) guide.StartRoutine(guide.OnGuide_Level1_Round3());
}

void GameManager::PrepareHud() const {
    const auto hud = UIManager::GetPage<View_GamePage>();
    // Without the match page the phase still begins, but no coins are paid and no timer starts.
    if (!hud) return;
    const Building_Entity& base = BuildingManager::Instance().playerBuildingEntity.value();
    const bool isFirstFloor = currentRound_ == 1;
    hud->PowerUI->ShowPrepareInfo();
    // Paid from the player's own building row, not the opponent's: `init_coin` on the first floor
    // and `round_coin` on each later one.
    hud->AddCoin(static_cast<float>(isFirstFloor ? base.init_coin : base.round_coin));
    hud->downUiAnimator->SetTrigger(isFirstFloor ? "Idle" : "Show");
    hud->StartPrepareTimeUpdate(PrepareTime);
    hud->ReverseBtn()->SetActive(false);
}

void GameManager::StartBattle() {
    currentPhase_ = GamePhase::Battle;
    EventSystem::Dispatch(Vantor::EventName::OnPhaseChange);
    BuildingManager::Instance().PlayerSoldierNode->SetActive(false);

    NodeManager& board = NodeManager::Instance();
    // The buff levels are set up before the first card is activated.
    board.InitBuffLevels();
    for (const auto card : board.NodeRoot->GetAllInChildren<Node_Barrack>()) card->ActiveBuilding();

    if (const auto hud = UIManager::GetPage<View_GamePage>()) {
        // Round 3 reads row 3, and round 12 reads row min(12, 10) = 10.
        hud->StartBattleTimeUpdate(
            ExcelConfig::Instance().round.At(std::min(currentRound_, kLastRoundRow)).battle_time);
    }
    Log::Info("[GameManager] 进入战斗阶段，当前第 {0} 轮", currentRound_);
}

void GameManager::StopBattle() {
    // Stops the page's routine only. `currentPhase_` keeps its value until the next
    // `StartPrepare`.
    if (const auto hud = UIManager::GetPage<View_GamePage>()) hud->PhaseRoutine().Stop();
}

Routine GameManager::ShowCardPopup() {
    for (int i = 0; i < kSkillChoices; ++i) {
        co_await Seconds(kSkillChoiceDelay);
        const auto popup = UIManager::GetPage<View_GameCardPopup>();
        co_await NextFrame();
        popup->isCatachUp = false;
        UIManager::ShowPage<View_GameCardPopup>();
        // Each choice waits for the popup to close, so the next delay starts only after the player
        // is done with this one.
        co_await Until([&] { return !popup->IsPageDisplayed(); });
    }
    // Empties the handle, so that no choice counts as running any more.
    ChooseCardRoutine = {};
}

void GameManager::AddLevelBrick(int bricks) {
    if (!IsGameEnd()) levelBrick_ += bricks;
}

void GameManager::AddLevelGold(int gold) {
    // `BuildingManager` calls this as the squad leaves a floor, so the gold of the floor in play
    // is not in the sum yet.
    if (!IsGameEnd()) levelGold_ += gold;
}
