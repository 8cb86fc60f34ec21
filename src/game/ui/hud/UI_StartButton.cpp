/*
 * Switches between a live button and its grey twin, and on a click moves the match from preparing
 * to battle. The HUD is updated first, then the camera, the game and the current floor are told in
 * turn.
 */
#include "game/ui/hud/UI_StartButton.h"

#include "game/camera/CameraController_New.h"
#include "game/floor/FloorEntity_New.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GameManager.h"
#include "game/services/NewAudioController.h"
#include "game/ui/cards/UI_KingCardCell.h"
#include "game/ui/hud/UI_GamePower.h"
#include "game/ui/hud/View_GamePage.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/ButtonTools.h"

void UI_StartButton::Init() {
    // Starts grey. The live button's object is inactive until `RefreshClickable(true)`, so the
    // click handler added next cannot fire before that.
    RefreshClickable(false);
    Vantor::Tools::AddButtonEvent(m_startButton, {this, &UI_StartButton::OnClickStartButton});
}

void UI_StartButton::RefreshClickable(bool isClickable) {
    m_startButton->Object().SetActive(isClickable);
    m_startButton_grey->SetActive(!isClickable);
}

void UI_StartButton::OnClickStartButton() {
    NewAudioController::ClickBtn();
    const auto hud = Vantor::UIManager::GetPage<View_GamePage>();
    hud->PowerUI->ShowPlayerReady();
    hud->CardInfo()->Object().SetActive(false);
    CameraController_New::Instance().SwitchCamera(GamePhase::Battle);
    GameManager::Instance().StartBattle();
    BuildingManager::Instance().currentFloor->ShowNewRoom();
}
