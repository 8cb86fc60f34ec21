#pragma once

#include <vector>

#include "game/data/save/SaveRecords.h"
#include "vantor/pages/UI_Page.h"

class Button;
class FeedbackPlayer;
class UI_CardRewardCell;

/// Reveals, one by one, what the player has just received.
class View_RewardPage : public Vantor::UI_Page {
public:
    Ref<SceneObject> m_tsContent;  ///< Holds the cells; the first is copied when there are too few.
    Ref<Button> m_btnClose;
    Ref<SceneObject> m_goContinue;
    Ref<SceneObject> m_goPack;  ///< The pack that cards come out of; shown only when there are cards.
    Ref<FeedbackPlayer> fxPopup;
    Ref<FeedbackPlayer> fxSoundPopup;

    bool IsOpened() const { return IsPageDisplayed(); }

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    /// Opens the page. Any gold comes first, and it cannot be closed until all is revealed.
    void Init(const CardCounts& rewardCards, int goldNum, bool isUnlockNewCard);

private:
    void PrepareCells(int count);
    Routine Reveal(int count);
    void AllowClose(bool isAllowed) const;

    std::vector<Ref<UI_CardRewardCell>> cells;
};
