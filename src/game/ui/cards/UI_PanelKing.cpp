/*
 * Fills the king panel with one cell for each arena card that is not a unit, copying the first
 * cell until there are enough and hiding any surplus.
 */
#include "game/ui/cards/UI_PanelKing.h"

#include "game/data/CardIds.h"
#include "game/ui/cards/ArenaCards.h"
#include "game/ui/cards/UI_KingCardCell.h"

namespace {

std::vector<int> KingCardIds() {
    std::vector<int> ids;
    for (const auto& arena : ArenaCards()) std::ranges::remove_copy_if(arena, std::back_inserter(ids), CardIds::IsUnit);
    return ids;
}

}  // namespace

void UI_PanelKing::Init() {
    const std::vector<int> ids = KingCardIds();
    // The cells are searched for once; later calls reuse them, copies included, since the vector
    // keeps both.
    if (m_KingCardCells.empty()) m_KingCardCells = cardRoot->GetAllInChildren<UI_KingCardCell>(Search::IncludeInactive);
    while (m_KingCardCells.size() < ids.size()) {
        m_KingCardCells.push_back(Copy(m_KingCardCells.at(0)->Object(), cardRoot).Get<UI_KingCardCell>());
    }
    for (std::size_t i = 0; i < m_KingCardCells.size(); ++i) {
        m_KingCardCells[i]->Object().SetActive(i < ids.size());
        if (i < ids.size()) m_KingCardCells[i]->Init(ids[i], 1, false);
    }
}
