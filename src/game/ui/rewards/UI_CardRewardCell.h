#pragma once

#include "engine/scene/Component.h"

class FeedbackPlayer;
class Image;
class Sprite;
class Text;

/// One prize on the reward page: copies of a card, or gold.
class UI_CardRewardCell : public Component {
public:
    Ref<Text> m_txtNum;
    Ref<Image> m_imgRarityBg;
    Ref<Image> m_imgReward;
    const Sprite* m_iconGold = nullptr;
    Ref<SceneObject> m_goChip;  ///< Marks copies of a card that the player knows.
    Ref<SceneObject> m_goNew;
    Ref<FeedbackPlayer> m_FxShow;

    /// `type` is the card's id. A card that is not owned leaves the cell as it is.
    void InitCard(int type, int num, bool isUnlockNewCard);
    void InitGold(int num);
    void Show();

private:
    void ShowCount(int num) const;
};
