#pragma once

#include "vantor/pages/UI_Page.h"

class FeedbackPlayer;
class Image;
class Text;

/// Announces the card that a new building has unlocked.
class View_HeroUnlockPopup : public Vantor::UI_Page {
public:
    int heroId = 0;  ///< Set it before showing the page.

    Ref<Image> m_imgIcon;
    Ref<Text> m_txtName;
    Ref<FeedbackPlayer> m_FxShow;
    Ref<SceneObject> m_btnCloseBg;

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void Init() const;
};
