/*
 * Writes a building's price or level, with the price taking precedence.
 */
#include "game/ui/overhead/UINodeMainBuilding.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Text.h"

void UINodeMainBuilding::ShowPrice(int price) {
    m_goPrice->SetActive(true);
    priceText->SetText(ToText(price));
}

void UINodeMainBuilding::ShowLevel(int level) {
    if (level == 0) return HideLevel();
    // The text is updated even while the badge stays hidden behind a price.
    if (!m_goPrice->IsActive()) m_goLevel->SetActive(true);
    m_txtLevel->SetText(Formatted("Lv.{0}", level));
}
