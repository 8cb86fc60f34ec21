/*
 * Fills the win popup's figures: bricks and the enemy come from the match, gold and cards from the
 * building's totals, and the enemy's panel goes without its change button.
 */
#include "game/ui/results/View_WinPopup.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Text.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/ranking/UI_PlayerInfo.h"

void View_WinPopup::ShowFigures() {
    const GameManager& match = GameManager::Instance();
    const BuildingManager& building = BuildingManager::Instance();
    m_txtBrick->SetText(ToText(match.LevelBrick()));
    m_txtGold->SetText(ToText(building.TotalGold));
    m_txtCard->SetText(Formatted("+{0}", building.TotalCard));
    enemyInfo->Init(match.Enemy(), /*isShowChangeBtn=*/false);
}
