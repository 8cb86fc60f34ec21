/*
 * Fills one prize cell with a card or with gold, both through ShowCount for the number. Filling
 * leaves the cell's own visibility alone; Show activates it and then plays its effect, so a page
 * can prepare cells first and reveal them later.
 */
#include "game/ui/rewards/UI_CardRewardCell.h"

#include "engine/core/NumberText.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/ui/SpriteLoading.h"
#include "game/ui/cards/CardArt.h"
#include "game/ui/cards/RarityTable.h"

void UI_CardRewardCell::InitCard(int type, int num, bool isUnlockNewCard) {
    if (!GameData::HeroCardData().contains(type)) return;
    ShowCount(num);
    // Both the caller's flag and the saved card must say new; otherwise the chip shows.
    const bool isNew = isUnlockNewCard && GameData::HeroCardData().at(type).isNew;
    m_goNew->SetActive(isNew);
    m_goChip->SetActive(!isNew);

    if (const Units_Entity* unit = ExcelConfig::Instance().units.Get(type)) {
        LoadSpriteInto(m_imgReward, CardArt::PortraitAddress(*unit), "无法加载角色全身卡片图标: ");
        LoadSpriteInto(m_imgRarityBg, RarityTable::FrameAddress(unit->rarity));
    }
}

void UI_CardRewardCell::InitGold(int num) {
    // A cell may have held a card before, so both card marks go.
    m_goChip->SetActive(false);
    m_goNew->SetActive(false);
    LoadSpriteInto(m_imgRarityBg, RarityTable::FrameAddress(RarityTable::kCommon));
    ShowCount(num);
    m_imgReward->sprite = m_iconGold;
}

void UI_CardRewardCell::Show() {
    Object().SetActive(true);
    PlayFeedback(m_FxShow);
}

void UI_CardRewardCell::ShowCount(int num) const {
    m_txtNum->SetText(Formatted("x{0}", num));
}
