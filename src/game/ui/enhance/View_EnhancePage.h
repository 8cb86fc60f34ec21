#pragma once

#include "vantor/pages/UIManager.h"

/// The frame around an `EnhanceLadder`, which fills itself. No tab leads here at present.
class View_EnhancePage : public Vantor::UI_Page {
public:
    void Initialise() override {}
    void PlayShowAnimation() override { Vantor::UIManager::OnPageOpened(*this); }
    void PlayHideAnimation() override { Vantor::UIManager::OnPageClosed(*this); }
};
