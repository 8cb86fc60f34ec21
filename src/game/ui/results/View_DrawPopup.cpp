/*
 * Fills the draw popup with the match's gold and a fixed +0 for trophies.
 */
#include "game/ui/results/View_DrawPopup.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"

void View_DrawPopup::ShowFigures() {
    m_txtCoinNum->SetText(ToText(GameManager::Instance().RewardGold()));
    m_txtTrophyNum->SetText("+0");
}
