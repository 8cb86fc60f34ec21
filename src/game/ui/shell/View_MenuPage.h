#pragma once

#include <vector>

#include "vantor/pages/UI_Page.h"

class FeedbackPlayer;

/// The home scene's tab bar, with its marks for a new card and for an upgrade that the player can afford.
class View_MenuPage : public Vantor::UI_Page {
public:
    enum Tab { kCollection, kHome, kLeaderboard };

    /// In the order of `Tab`. Child 0 of each is its button and unselected look, child 1 its selected look.
    std::vector<Ref<SceneObject>> m_btns;
    Ref<SceneObject> m_tipUpgrade;
    Ref<FeedbackPlayer> m_FxTipUpgrade;
    Ref<SceneObject> m_redDot;
    Ref<SceneObject> m_tipEnhance;
    Ref<FeedbackPlayer> m_FxTipEnhance;
    Ref<SceneObject> cardIconTrans;  ///< Where the tutorial's finger points.

    Ref<SceneObject> TipUpgrade() const { return m_tipUpgrade; }
    const std::vector<Ref<SceneObject>>& Btns() const { return m_btns; }

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    /// Also starts the upgrade tutorial when it is due. The new-card mark hides the tip.
    void RefreshUpgradeTip();
    void RefreshEnhanceTip(bool isShow) const;
    void RefreshBtns() const;
    void ShowTargetPage() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void WireTab(int tab);
    void SelectTab(int tab);

    int m_selectedBtnTopIndex = kHome;
    std::vector<Ref<SceneObject>> m_btnSelected;
    std::vector<Ref<SceneObject>> m_btnUnSelect;
};
