#pragma once

#include "game/ui/results/ResultPopup.h"

class Text;
class UI_PlayerInfo;

/// After a loss or a quit: the leader who got away, and what the squad had secured.
class View_LosePopup : public ResultPopup {
public:
    Ref<Text> m_txtBrick;
    Ref<Text> m_txtGold;
    Ref<UI_PlayerInfo> enemyInfo;

private:
    void ShowFigures() override;
};
