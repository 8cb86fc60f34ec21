#pragma once

#include <vector>

#include "vantor/pages/UI_Page.h"

class FeedbackPlayer;
class Image;
class Slider;
class Text;
struct RewardProgress_Entity;

/// The home tab: the way through the arena, the rewards that wait on the trophy road, and the start of a raid.
class View_MainPage : public Vantor::UI_Page {
public:
    Ref<SceneObject> m_btnStart;  ///< Its caption is a text below it.

    // All three open the trophy road.
    Ref<SceneObject> m_btn1Trophy;
    Ref<SceneObject> m_btn2Trophy;
    Ref<SceneObject> m_btn3Trophy;
    Ref<Image> m_trophyIcon;
    Ref<Text> m_txtTrophy;
    Ref<Slider> trophySlider;
    Ref<SceneObject> rewardTextObj;
    Ref<SceneObject> rewardClaimTipObj;
    Ref<Text> m_txtRewardCount;

    // The choice of map and the progress gift, which the game keeps hidden.
    Ref<SceneObject> m_btnLeftArrow;
    Ref<SceneObject> m_btnRightArrow;
    Ref<SceneObject> m_giftNode;
    Ref<SceneObject> m_btnGift;
    Ref<Text> m_txtGiftDesc;
    Ref<FeedbackPlayer> m_FxRewardClaim;
    Ref<FeedbackPlayer> m_FxRewardIdle;
    std::vector<Ref<Image>> m_enemyIcons;

    Ref<SceneObject> BtnStart() const { return m_btnStart; }
    Ref<SceneObject> BtnGift() const { return m_btnGift; }

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void Refresh();
    void RefreshMapInfo() const;
    void RefreshTrophyInfo();
    void RefreshGift();
    void OnArrowClick(int direction);

private:
    void RefreshArenaProgress();
    void RefreshRewardCount() const;
    void OpenTrophyPopup();
    void OnStartClick();
    void OnGiftClick() {}
    void OnUnitsIconClick() {}
    /// The helicopter leaves, the screen goes black and the raid comes in. There is no way back from it.
    Task StartGame();

    int m_currentMapIndex = 0;
    const RewardProgress_Entity* m_rewardData = nullptr;
    bool m_canClaimReward = false;
};
