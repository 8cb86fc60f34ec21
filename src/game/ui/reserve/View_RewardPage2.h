#pragma once

#include "vantor/pages/UI_Page.h"

class Animator;
class FeedbackPlayer;
class Slider;
class Text;
class UI_CardCatalogCell;

/// Presents the copies of one card, and counts them into its bar: blue while they are too few, and then green.
class View_RewardPage2 : public Vantor::UI_Page {
public:
    static constexpr const char* kBlueTrigger = "Blue";
    static constexpr const char* kGreenTrigger = "Green";
    static constexpr const char* kBlueToGreenTrigger = "BlueToGreen";
    static constexpr float kSwitchTime = 0.3F;  ///< The count rests while the bar turns green.

    Ref<SceneObject> m_btnClose;
    Ref<SceneObject> m_goContinue;
    Ref<FeedbackPlayer> fxPopup;
    Ref<UI_CardCatalogCell> rewardCard;
    Ref<Animator> animator;
    Ref<Slider> blueSlider;
    Ref<Text> blueText;
    Ref<Slider> greenSlider;
    Ref<Text> greenText;

    bool IsOpened() const { return isPageDisplayed; }

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    /// Opens the page for `cardCount` copies that have been granted already.
    void Init(int cardId, int cardCount);

private:
    void AllowClose(bool isAllowed);
    Routine CountUp(int before, int after, int need);
};
