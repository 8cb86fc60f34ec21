// The end of a match: what is saved, shown and reported.

#include "engine/sdk/PublisherSdk.h"
#include "game/data/BaseData.h"
#include "game/data/GameData.h"
#include "game/data/tables/RaidRows.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneNames.h"
#include "game/services/AnalyticsWrap.h"
#include "game/ui/results/View_DrawPopup.h"
#include "game/ui/results/View_LosePopup.h"
#include "game/ui/results/View_WinPopup.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/ComponentExtensions.h"

using Vantor::UIManager;

namespace {

// Two wins balance one loss, 1 + 1 - 2 = 0. Draws and quits leave the AI difficulty alone.
constexpr int kAiStepAfterWin = 1;
constexpr int kAiStepAfterLoss = -2;
constexpr float kLosePopupDelay = 1;  ///< Seconds of game time.

/// Call it once the play level has risen, so that it is the next match's.
void EaseNextMatch() {
    GameData::AddGlobalDifficulty(GameData::PlayLevel(), BaseData::GlobalDifficulty_Fail);
}

}  // namespace

void GameManager::OnLevelWin() {
    // The first ending counts: a later call of this or of the other three handlers returns here,
    // so one match is not paid or reported twice.
    if (IsGameEnd()) return;
    OnLevelFinish(GameEndState::win);
    GameData::ChangeAiDifficulty(kAiStepAfterWin);
    // OnLevelFinish has already raised the play level, so the reset is for the next match and not
    // for the one just won.
    GameData::ResetGlobalDifficulty(GameData::PlayLevel());
}

void GameManager::OnLevelFail() {
    if (IsGameEnd()) return;
    OnLevelFinish(GameEndState::lose);
    GameData::ChangeAiDifficulty(kAiStepAfterLoss);
    EaseNextMatch();
}

// Eases the next match as a loss does, but takes no step in AI difficulty. For trophies and the
// popup, a quit counts as a loss.
void GameManager::OnLevelQuit() {
    if (IsGameEnd()) return;
    OnLevelFinish(GameEndState::quit);
    EaseNextMatch();
}

void GameManager::OnLevelDraw() {
    if (IsGameEnd()) return;
    OnLevelFinish(GameEndState::draw);
    EaseNextMatch();
}

// The order matters. ReportResult sends the trophies that CreditTrophies works out and the level
// of the match just played, so the level may rise only after it.
void GameManager::OnLevelFinish(GameEndState state) {
    endState_ = state;
    CreditLoot(state);
    CreditTrophies(state);
    // An existing handle is kept, so a home scene that is already loading is not requested twice.
    if (!loadSceneAsync_) loadSceneAsync_ = Scenes::LoadHeld(SceneNames::kHome);
    ShowResult(state);
    ReportResult(state);
    GameData::PlayLevelIncrease();
}

void GameManager::CreditLoot(GameEndState state) const {
    const BuildingManager& building = BuildingManager::Instance();
    const bool isWin = state == GameEndState::win;
    // A win pays the building's whole gold instead of the gold gathered so far, not on top of it.
    // Bricks are paid as gathered, whatever the result.
    GameData::GoldIncrease(isWin ? building.TotalGold : levelGold_);
    GameData::BrickIncrease(levelBrick_);
    if (!isWin) return;
    GameData::SetLevelRewardCache(building.enemyBuildingEntity.value().id);
    GameData::AddArrestData(enemy_.name, enemy_.avatarId);
}

void GameManager::CreditTrophies(GameEndState state) {
    // A draw leaves both the trophy total and resultTrophy_ as they were.
    if (state == GameEndState::draw) return;
    CalculateResultTrophy(state == GameEndState::win);
    GameData::AddTrophy(resultTrophy_);
}

void GameManager::CalculateResultTrophy(bool isWin) {
    // Reads the current total, so it has to run before AddTrophy changes it.
    resultTrophy_ = GameData::GetTrophy(isWin, GameData::Trophy(), enemy_.score);
}

void GameManager::ShowResult(GameEndState state) {
    if (state == GameEndState::win) {
        UIManager::ShowPage<View_WinPopup>();
    } else if (state == GameEndState::draw) {
        UIManager::ShowPage<View_DrawPopup>();
    } else {
        // Reached by a loss and by a quit. Only the popup is put off; the report goes out without
        // waiting for it.
        Vantor::Delay(*this, kLosePopupDelay, UIManager::ShowPage<View_LosePopup>);
    }
}

void GameManager::ReportResult(GameEndState state) const {
    const bool isWin = state == GameEndState::win;
    Service<PublisherSdk>().GameFinished(isWin, static_cast<float>(resultTrophy_), GameData::PlayLevel());
    const std::string progress = ToText(state);
    AnalyticsWrap::DesignEvent(GameData::BuildingIndex(), progress, aiDifficulty_);
    if (state != GameEndState::quit)
        AnalyticsWrap::DesignEvent_Card(GameData::BuildingIndex(), progress, aiDifficulty_);
}
