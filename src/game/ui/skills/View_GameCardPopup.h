#pragma once

#include "vantor/pages/UIManager.h"

/// Offers three skill cards, of which the player picks one.
class View_GameCardPopup : public Vantor::UI_Page {
public:
    bool isCatachUp = false;  ///< Set before showing: the catch-up tip replaces the normal one.

    void Initialise() override {}                                                  // PENDING
    void PlayShowAnimation() override { Vantor::UIManager::OnPageOpened(*this); }  // PENDING
    void PlayHideAnimation() override { Vantor::UIManager::OnPageClosed(*this); }
};
