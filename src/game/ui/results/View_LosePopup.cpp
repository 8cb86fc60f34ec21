/*
 * Fills the popup after a loss with the level's brick and gold, and shows the opponent without a
 * way to the profile.
 */
#include "game/ui/results/View_LosePopup.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/ui/ranking/UI_PlayerInfo.h"

void View_LosePopup::ShowFigures() {
    const GameManager& match = GameManager::Instance();
    m_txtBrick->SetText(ToText(match.LevelBrick()));
    m_txtGold->SetText(ToText(match.LevelGold()));
    enemyInfo->Init(match.Enemy(), /*isShowChangeBtn=*/false);
}
