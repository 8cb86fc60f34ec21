/*
 * Drives a match through its HUD as a player would. `StartMatch` edits the save between assembling
 * the game and its first frame, then waits for the match page to close.
 */
#include "support/MatchTest.h"

#include "engine/ui/Button.h"
#include "game/board/UI_GameDownUI.h"
#include "game/data/GameData.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneNames.h"
#include "game/ui/hud/UI_StartButton.h"
#include "game/ui/hud/View_GamePage.h"
#include "game/ui/results/View_MatchPage.h"
#include "vantor/pages/UIManager.h"

using Vantor::UIManager;

void MatchTest::StartMatch(const std::function<void()>& prepareSave) {
    Assemble(SceneNames::kRaid);
    SkipTutorials();
    prepareSave();
    Step();
    player.Until([] { return !UIManager::GetPage<View_MatchPage>()->Object().IsActive(); }, "the match to start");
}

void MatchTest::ReloadSave() {
    Step();
    Assemble();
    GameData::Init();
}

void MatchTest::RecruitAll() {
    int before = 0;
    // The loop ends after a tap that leaves the count as it was. A count that is 0 from the start
    // means no tap at all.
    while (before != Hud().downUI->RerollCount()) {
        before = Hud().downUI->RerollCount();
        player.Tap(Hud().downUI->RerollButton()->Path());
        player.Wait(0.3F);
    }
}

void MatchTest::TapStart() {
    player.Tap(Hud().StartButton->StartButton()->Object().Path());
}

GameManager& MatchTest::Match() {
    return GameManager::Instance();
}

View_GamePage& MatchTest::Hud() {
    return *UIManager::GetPage<View_GamePage>();
}
