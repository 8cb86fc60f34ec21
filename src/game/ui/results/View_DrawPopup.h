#pragma once

#include "game/ui/results/ResultPopup.h"

class Text;

/// Only the debug panel ends a match in a draw.
class View_DrawPopup : public ResultPopup {
public:
    Ref<Text> m_txtCoinNum;
    Ref<Text> m_txtTrophyNum;

private:
    void ShowFigures() override;
};
