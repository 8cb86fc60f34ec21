#pragma once

#include "game/ui/results/ResultPopup.h"

class Text;
class UI_PlayerInfo;

/// The arrested leader, and all that the building held.
class View_WinPopup : public ResultPopup {
public:
    Ref<Text> m_txtBrick;
    Ref<Text> m_txtGold;
    Ref<Text> m_txtCard;
    Ref<UI_PlayerInfo> enemyInfo;

private:
    void ShowFigures() override;
};
