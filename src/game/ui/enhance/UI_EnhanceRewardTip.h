#pragma once

#include "engine/scene/Component.h"

class Image;
class Sprite;
class Text;
class UiRect;
struct RewardEnhance_Entity;

/// Marks a reward beside the enhance ladder: a new card, or a pack of cards.
class UI_EnhanceRewardTip : public Component {
public:
    Ref<Text> m_txtCardNum;
    Ref<Image> m_imgReward;
    Ref<UiRect> m_rectTransform;
    Ref<SceneObject> m_claimFx;
    Ref<SceneObject> m_claimIcon;
    const Sprite* m_imgNewCard = nullptr;
    const Sprite* m_imgCardPack = nullptr;

    void Init(const RewardEnhance_Entity& data, float posX);
    void PlayAni() { m_claimFx->SetActive(true); }
};
