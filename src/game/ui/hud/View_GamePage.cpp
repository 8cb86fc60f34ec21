/*
 * Runs the match's HUD: coins, bricks, the sell price, the floor counter and one routine for the
 * current phase. Coin changes go through `AddCoin`, which dispatches an event that this page also
 * listens to while it is enabled, and the listener rewrites the text. Each prepare or battle start
 * replaces the phase routine: the first brings up the start button, the second watches for the
 * squad's defeat and reports it to the game manager. Card draws fill a shared weight list before
 * an index is picked from it.
 */
#include "game/ui/hud/View_GamePage.h"

#include <cmath>
#include "engine/core/NumberText.h"
#include "engine/motion/Animator.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/ui/FlyingParticles.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleTargetingManager.h"
#include "game/board/NodeEntity.h"
#include "game/board/NodeManager.h"
#include "game/board/UI_GameDownUI.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GameManager.h"
#include "game/services/NewAudioController.h"
#include "game/ui/hud/UI_GamePower.h"
#include "game/ui/hud/UI_StartButton.h"
#include "game/ui/ranking/UI_PlayerInfo.h"
#include "game/ui/shell/View_SettingPage.h"
#include "vantor/event/EventSystem.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/ButtonTools.h"
#include "vantor/tools/TimeTools.h"
#include "vantor/tools/WeightedDraw.h"

using Vantor::EventSystem;

namespace {

constexpr int kMostFlyingBricks = 10;
constexpr float kStartButtonDelay = 0.5F;  ///< Seconds.
constexpr float kDefeatGrace = 2;          ///< Seconds for the squad to appear.
constexpr float kLowTime = 15;             ///< Seconds left at which the countdown turns red.

// Cuts the fraction off, so 7.9 coins read as "7", while `isCoinEnough` compares the exact amount.
std::string WholePart(float amount) {
    return ToText(static_cast<int>(amount));
}

}  // namespace

void View_GamePage::Initialise() {
    playerInfo->Init(PlayerInfo::Saved(), /*isShowChangeBtn=*/false);
    StartButton->Init();
    downUI->Init();
    HideSellButton();
    m_txtBrick->SetText("0");
}

void View_GamePage::OnEnable() {
    Vantor::Tools::AddButtonEvent(m_btnSetting, {this, &View_GamePage::OpenSettingPage});
    EventSystem::AddListener<&View_GamePage::RefreshCoinText>(Vantor::EventName::OnCoinChanged, this);
}

void View_GamePage::OnDisable() {
    Vantor::Tools::RemoveButtonEvent(m_btnSetting, {this, &View_GamePage::OpenSettingPage});
    EventSystem::RemoveListener<&View_GamePage::RefreshCoinText>(Vantor::EventName::OnCoinChanged, this);
}

void View_GamePage::OpenSettingPage() {
    NewAudioController::ClickBtn();
    Vantor::UIManager::ShowPage<View_SettingPage>();
}

void View_GamePage::AddCoin(float coin) {
    coin_ += coin;
    // `RefreshCoinText` reads `coin_` and is handed no amount, so the sum must be updated before
    // the event goes out.
    EventSystem::Dispatch(Vantor::EventName::OnCoinChanged);
}

void View_GamePage::RefreshCoinText() {
    coinText->SetText(WholePart(coin_));
}

void View_GamePage::ShowSellButton(const NodeEntity& buildingEntity) {
    const auto basePrice = static_cast<float>(BuildingManager::Instance().playerBuildingEntity.value().sale_coin);
    // The price doubles with each level above the first: a base of 10 gives 10 at level 1, 20 at
    // level 2 and 40 at level 3. It is kept because `SellBuilding` pays this stored value and does
    // not look at the building again.
    sellCoinPrice_ = std::ldexp(basePrice, buildingEntity.Level() - 1);
    sellCoinText->SetText(WholePart(sellCoinPrice_));
    sellCoinText->Object().SetActive(true);
}

void View_GamePage::HideSellButton() {
    sellCoinText->Object().SetActive(false);
}

void View_GamePage::SellBuilding(const NodeEntity& /*buildingEntity*/) {
    AddCoin(sellCoinPrice_);
    HideSellButton();
}

void View_GamePage::PlayBrickFx(int num, Vec3 pos) {
    const auto burst = Copy(*m_fxBrick, m_fxBrick->Parent()).SetActive(true).SetPosition(pos).Get<FlyingParticles>();
    if (!burst) return;
    // Limits only the particles: 0 bricks still fly as 1, and 25 fly as 10. The counter is not
    // affected, as it takes its figure from the game manager.
    burst->burstCount = Clamp(num, 1, kMostFlyingBricks);
    burst->Play();
    burst->onStopped.Add(this, [this, burst] {
        burst->onStopped.Clear();
        burst->Object().Destroy();
        // The total is read when the burst stops, not when it starts, so bursts that overlap each
        // write the figure of that moment.
        m_txtBrick->SetText(ToText(GameManager::Instance().LevelBrick()));
    });
}

void View_GamePage::StartPrepareTimeUpdate(float /*totalTime*/) {
    // Counts prepare phases from 1, while `MaxFloorIndex` counts floors from 0 and so gets 1
    // added. With a highest index of 4, the first call shows "Floor 1/5".
    ++round_;
    roundText->SetText(Formatted("Floor {0}/{1}", round_, BuildingManager::Instance().MaxFloorIndex + 1));
    battleTimeObj->SetActive(false);
    StartPhaseRoutine(StartPrepare());
}

void View_GamePage::StartBattleTimeUpdate(float /*totalTime*/) {
    StartPhaseRoutine(UpdateBattleTimeRoutine());
}

void View_GamePage::StartPhaseRoutine(Routine routine) {
    // The old routine must go first. A defeat watch left running into the next prepare phase could
    // still find the squad gone and fail the level.
    phaseRoutine_.Stop();
    phaseRoutine_ = StartRoutine(std::move(routine));
}

Routine View_GamePage::StartPrepare() {
    downUiAnimator->SetTrigger("Show");
    StopFeedback(PowerUI->fx_TimeRed());
    PlayFeedback(PowerUI->fx_TimeIdle());
    if (GameManager::Instance().CurrentPhase() == GamePhase::Prepare && PowerUI->Object().IsActive()) {
        PowerUI->PowerUIAnimator()->SetTrigger("idle");
    }
    co_await Seconds(kStartButtonDelay);
    while (GameManager::Instance().ChooseCardRoutine.IsRunning()) co_await NextFrame();
    // Shows the parent, which holds the button. Whether the live or the grey one appears in it is
    // up to `UI_StartButton::RefreshClickable`. This waits until no card choice is running.
    StartButton->Object().Parent()->SetActive(true);
}

Routine View_GamePage::UpdateBattleTimeRoutine() {
    // Three steps guard against a false defeat: the card count must reach 0, then the grace time
    // passes, and only then does an empty player list count. Without the grace, a squad that has
    // not appeared yet would look beaten.
    co_await Until([] { return NodeManager::Instance().TotalCardCount == 0; });
    co_await Seconds(kDefeatGrace);
    while (!BattleTargetingManager::Instance().Players().empty()) co_await NextFrame();
    GameManager::Instance().OnLevelFail();
}

Routine View_GamePage::TimeUpdateRoutine(float totalTime) {
    leftTime_ = totalTime;
    while (leftTime_ > 0 && !GameManager::Instance().IsGameEnd()) {
        leftTime_ -= Time::Delta();
        letTimeText_Battle->SetText(Vantor::Tools::ConvertTime(static_cast<int>(leftTime_)));
        // The check on `IsPlaying` keeps the effect from being restarted in every frame below 15
        // seconds.
        if (leftTime_ < kLowTime && fx_timeRed && !fx_timeRed->IsPlaying()) fx_timeRed->Play();
        co_await NextFrame();
    }
    GameManager::Instance().OnLevelFail();
}

int View_GamePage::GetBattleCard() {
    return DrawCard(GameData::BattleCard());
}

int View_GamePage::DrawCard(const std::vector<int>& cards) {
    // Cleared even for an empty list, so that no weights of an earlier draw remain. Weights are
    // then added in card order, which makes the drawn index valid for `cards` too. With weights 1
    // and 3, index 1 comes up three times in four.
    weights_.clear();
    if (cards.empty()) return kNoCard;
    for (const int card : cards) weights_.push_back(ExcelConfig::Instance().units.At(card).weight);
    return cards.at(GetRandomCardByWeight());
}

int View_GamePage::GetRandomCardByWeight() const {
    return Vantor::DrawByWeight(weights_);
}
