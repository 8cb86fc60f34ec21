#pragma once

#include "game/ui/shell/SwitchBtn.h"
#include "vantor/pages/UI_Page.h"

class FeedbackPlayer;
class Text;

/// The settings popup, at home and in a raid, where it also offers the way out of the match.
class View_SettingPage : public Vantor::UI_Page {
public:
    SwitchBtn m_btnMusic;
    SwitchBtn m_btnSound;
    SwitchBtn m_btnVibration;
    Ref<SceneObject> m_btnClose;
    Ref<SceneObject> m_btnClose2;
    Ref<SceneObject> m_btnHome;
    Ref<Text> m_txtVersion;
    Ref<FeedbackPlayer> m_FxShow;
    Ref<FeedbackPlayer> m_FxHide;  ///< Its completion hides the page.

    bool IsOpened() const { return IsPageDisplayed(); }

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

private:
    void OnCloseButtonClicked() const;
    void OnHomeButtonClicked() const;
    void SetMusic() const;
    void SetSound() const;
    void SetVibration() const;
};
