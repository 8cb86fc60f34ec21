/*
 * Sets a reward marker to its picture, its number of cards and its claimed state.
 */
#include "game/ui/enhance/UI_EnhanceRewardTip.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/data/tables/ProgressRows.h"

void UI_EnhanceRewardTip::Init(const RewardEnhance_Entity& data, float posX) {
    m_rectTransform->SetAnchoredPosition({posX, m_rectTransform->AnchoredPosition().y});
    // Any card type other than 0 makes it a pack, which shows its own count; a new card shows 1.
    const bool isPack = data.reward_card_types != 0;
    m_imgReward->sprite = isPack ? m_imgCardPack : m_imgNewCard;

    const bool isClaimed = GameData::IsEnhanceRewardClaimed(data.enhance_lv);
    m_txtCardNum->SetText(ToText(isPack ? data.reward_card_count : 1));
    m_txtCardNum->Object().SetActive(!isClaimed);
    m_claimIcon->SetActive(isClaimed);
    // Off until PlayAni, so a marker that is set up again after its claim does not keep glowing.
    m_claimFx->SetActive(false);
}
