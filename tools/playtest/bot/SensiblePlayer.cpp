#include "playtest/bot/SensiblePlayer.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "game/data/GameData.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneNames.h"
#include "game/ui/ranking/View_NameAvatarPopup.h"
#include "game/ui/results/ResultPopup.h"
#include "game/ui/shell/View_SettingPage.h"
#include "playtest/bot/BoardSense.h"
#include "playtest/bot/HomeSense.h"
#include "playtest/bot/RouteSense.h"
#include "playtest/bot/ShownPage.h"
#include "playtest/bot/TutorialSense.h"

void SensiblePlayer::Move(float idleSeconds) {
    if (!Act(idleSeconds)) hand_.Pause();
}

bool SensiblePlayer::Act(float idleSeconds) {
    const auto settings = ShownPage<View_SettingPage>();
    if (settings && hand_.Tap(settings->m_btnClose)) return true;
    const auto profile = ShownPage<View_NameAvatarPopup>();
    if (profile && hand_.Tap(profile->m_btnOk)) return true;

    if (FollowTutorial(hand_)) return true;
    if (IsWaitingForGuidance(idleSeconds)) return false;

    if (Scenes::ActiveName() == SceneNames::kHome) return PlayHome(hand_);
    return Scenes::ActiveName() == SceneNames::kRaid && PlayRaid();
}

/// In the first match a newcomer lets the commander speak before trying anything.
bool SensiblePlayer::IsWaitingForGuidance(float idleSeconds) {
    constexpr float kNewcomersPatience = 4;
    return GameData::IsFirstMatchTutorial() && idleSeconds < kNewcomersPatience;
}

/// A person takes in the outcome and its rewards, which have all landed by then, before moving on.
bool SensiblePlayer::ReadResult() {
    constexpr float kReadingSeconds = 2.5F;
    const auto result = Vantor::UIManager::Instance().Object().GetInChildren<ResultPopup>();
    if (!IsShown(result)) return false;
    if (!resultShownAt_) resultShownAt_ = Time::RealNow();
    if (Time::RealNow() - *resultShownAt_ < kReadingSeconds) return false;
    resultShownAt_.reset();
    return hand_.Tap(result->m_btnContinue);
}

bool SensiblePlayer::PlayRaid() {
    const GameManager& match = GameManager::Instance();
    if (match.IsGameEnd()) return ReadResult();
    if (match.CurrentRound() == 0) return false;
    if (match.CurrentPhase() == GamePhase::Prepare) return PlayBoard(hand_);
    return IsViewAtRest() && ChooseRoom(hand_);
}

/// A person lets the picture come to rest before tapping something in it: since the last look, it has not moved.
bool SensiblePlayer::IsViewAtRest() {
    const SceneObject& camera = Camera::Main()->Object();
    const std::pair view{camera.Position(), camera.Rotation()};
    return std::exchange(lastView_, view) == view;
}
