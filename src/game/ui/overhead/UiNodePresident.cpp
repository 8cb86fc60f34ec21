/*
 * Sets up the enemy's panel with both tips hidden, and later trades the arrow for the capture
 * effect.
 */
#include "game/ui/overhead/UiNodePresident.h"

#include "engine/motion/FeedbackPlayer.h"
#include "game/flow/GameManager.h"
#include "game/ui/ranking/UI_PlayerInfo.h"

void UiNodePresident::OnStart() {
    arrowTip->SetActive(false);
    captureTip->SetActive(false);
    enemyInfo->Init(GameManager::Instance().Enemy(), /*isShowChangeBtn=*/false);
}

void UiNodePresident::ShowCaptureTip() {
    arrowTip->SetActive(false);
    PlayFeedback(fx_Capture);
}
