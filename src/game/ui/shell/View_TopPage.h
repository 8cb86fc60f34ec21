#pragma once

#include "vantor/pages/UI_Page.h"

class Text;
class UI_PlayerInfo;

/// The home scene's top bar: the player, gold, bricks and the way to the settings.
class View_TopPage : public Vantor::UI_Page {
public:
    Ref<SceneObject> m_btnSetting;
    Ref<Text> m_txtGold;
    Ref<Text> m_txtBrick;
    Ref<UI_PlayerInfo> m_selfInfo;

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void RefreshGold();
    void RefreshBrick();
    void RefreshPlayerInfo() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenSettingPage();
};
