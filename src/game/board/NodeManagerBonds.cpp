// How neighbours on the board affect each other: bonds, and the marks of item cards.

#include "engine/core/NumberText.h"
#include "game/board/BondLevel.h"
#include "game/board/LoopNodeEntity.h"
#include "game/board/NodeEntity.h"
#include "game/board/NodeManager.h"
#include "game/data/CardIds.h"
#include "game/data/tables/CardRows.h"
#include "game/ui/overhead/UiNodeBuilding.h"

using BoardGrid::CellOf;
using BoardGrid::kSides;
using BoardGrid::SlotOf;

// The marks of every placed card are reset before the first item card hands out new ones.
// Resetting inside the second loop would wipe marks that an earlier item had just given.
void NodeManager::InitNodeBuff() {
    for (const auto card : PlacedCards()) {
        if (const auto widget = card->GetUiNodeBuilding()) widget->ResetBuff();
    }
    for (int slot = 0; slot < std::ssize(LoopNodes); ++slot) {
        const auto card = LoopNodes[slot]->BuildingEntity;
        if (card && CardIds::IsItem(card->CardId())) MarkNeighbours(slot, card->CardId());
    }
    RefreshBond();
}

void NodeManager::MarkNeighbours(int slot, int itemId) const {
    for (const Vec2i& side : kSides) {
        const auto neighbour = CardAt(CellOf(slot) + side);
        if (!neighbour || CardIds::IsItem(neighbour->CardId())) continue;
        if (const auto widget = neighbour->GetUiNodeBuilding()) widget->ActiveBuff(itemId);
    }
}

// Works from scratch each time. The dragged card belongs to no group, so its own slot stays at
// level 0 without bond lines.
void NodeManager::RefreshBond(Ref<LoopNodeEntity> dragEntity) {
    const Ref<NodeEntity> dragged = dragEntity ? dragEntity->BuildingEntity : nullptr;
    m_isChecked.assign(LoopNodes.size(), false);
    m_buffLevels.assign(LoopNodes.size(), 0);
    m_nearByLines.assign(LoopNodes.size(), {});

    for (int slot = 0; slot < std::ssize(LoopNodes); ++slot) {
        const auto card = LoopNodes[slot]->BuildingEntity;
        if (!card) continue;
        // A card whose group was gathered from an earlier slot is already checked, so this call
        // finds an empty group and leaves the earlier result in place.
        BondGroupAt(CellOf(slot), card->CardId(), dragged);
        card->SetSkillLevel(m_buffLevels[slot], m_nearByLines[slot]);
    }
}

// Three equal cards in a row form a group of 3: each gets the level for 3, the middle one has
// lines on two sides and the outer ones on one.
void NodeManager::BondGroupAt(Vec2i cell, int cardId, Ref<NodeEntity> dragged) {
    std::vector<Vec2i> group;
    CollectGroup(cell, cardId, dragged, group);
    for (const Vec2i& member : group) {
        m_buffLevels[SlotOf(member)] = BondLevelOf(static_cast<int>(group.size()));
        std::ranges::transform(kSides, m_nearByLines[SlotOf(member)].begin(),
                               [&](Vec2i side) { return Joins(member + side, cardId, dragged); });
    }
}

void NodeManager::CollectGroup(Vec2i cell, int cardId, Ref<NodeEntity> dragged, std::vector<Vec2i>& group) {
    // `Joins` has to come first: it is false outside the board, so `SlotOf` is used as an index
    // only for a cell that holds a card.
    if (!Joins(cell, cardId, dragged) || m_isChecked[SlotOf(cell)]) return;
    // Marked before the recursion, or two neighbours would call each other without end.
    m_isChecked[SlotOf(cell)] = true;
    group.push_back(cell);
    for (const Vec2i& side : kSides) CollectGroup(cell + side, cardId, dragged, group);
}

bool NodeManager::Joins(Vec2i cell, int cardId, Ref<NodeEntity> dragged) const {
    const auto card = CardAt(cell);
    return card && card != dragged && card->CardId() == cardId;
}

void NodeManager::InitBuffLevels() {
    BuffLevels.clear();
    BuffValues.clear();
    for (const auto card : PlacedCards()) {
        // This creates the entry, so a card without a bond is listed at level 0 but gets no entry
        // in `BuffValues`.
        int& highest = BuffLevels[card->CardId()];
        if (card->SkillLevel() <= highest) continue;
        highest = card->SkillLevel();
        BuffValues[card->CardId()] = card->BuildingConfig().SkillPercent(highest) / 100;
    }
    LogBuffLevels();
}

void NodeManager::LogBuffLevels() const {
    std::string entries;
    for (const auto& [id, level] : BuffLevels) {
        // An id without a bond has no value to read, so it is logged as 0.
        const float value = BuffValues.contains(id) ? BuffValues.at(id) : 0;
        entries += Formatted("[ID:{0}, Level:{1}, Value:{2}] ", id, level, ToText(value));
    }
    Log::Info("当前强化等级和数值：{}", entries);
}
