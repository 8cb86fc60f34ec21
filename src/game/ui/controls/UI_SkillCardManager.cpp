/*
 * Hands out the views under cardRoot to skill cards in the order they are registered. Show empties
 * the row, Register then claims a view for a card, and GetSkill adds copies to it.
 */
#include "game/ui/controls/UI_SkillCardManager.h"

#include "engine/core/Log.h"
#include "game/ui/controls/UI_SkillCard.h"

void UI_SkillCardManager::Show() {
    Object().SetActive(true);
    skills.clear();
    skillCards.clear();
    skillBuildingDic.clear();
    for (SceneObject& view : cardRoot->Children()) view.SetActive(false);
}

void UI_SkillCardManager::Register(int cardId) {
    // A repeated id keeps its view and its count.
    if (skillCards.contains(cardId)) return;
    // The number of cards so far is the index of the next free view: the third card gets child 2.
    const auto card = cardRoot->Child(static_cast<int>(skills.size())).SetActive(true).Get<UI_SkillCard>();
    card->Init(cardId);
    skills.push_back(cardId);
    skillCards[cardId] = card;
}

void UI_SkillCardManager::GetSkill(int cardId, int count) {
    if (!skillCards.contains(cardId)) return Log::Error("[UI_SkillCardManager] card {} is not registered", cardId);
    skillCards.at(cardId)->AddCard(count);
}
