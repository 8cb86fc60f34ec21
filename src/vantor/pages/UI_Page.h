#pragma once

#include "engine/scene/Component.h"

namespace Vantor::inline Common {

/// The base of every page and popup. Scenes place them under the canvas, where `UIManager` finds them.
class UI_Page : public Component {
public:
    /// One-time set-up, which the scene's start runs on every page, hidden ones too.
    virtual void Initialise() = 0;
    virtual void PlayShowAnimation() = 0;
    virtual void PlayHideAnimation() = 0;
    virtual void Unload() { HidePage(); }

    void ShowPage();
    void HidePage();
    /// Keeps the page inside the safe area.
    void CacheComponents();

    /// False at first, also for a page that starts active.
    bool IsPageDisplayed() const { return isPageDisplayed; }
    void SetIsPageDisplayed(bool displayed) { isPageDisplayed = displayed; }

protected:
    bool isPageDisplayed = false;
};

}  // namespace Vantor::inline Common
