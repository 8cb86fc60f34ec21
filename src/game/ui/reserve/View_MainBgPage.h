#pragma once

#include "vantor/pages/UI_Page.h"

/// Shows one of several backgrounds for the home pages.
class View_MainBgPage : public Vantor::UI_Page {
public:
    Ref<SceneObject> m_bgNode;  ///< Each child is a background.

    void Initialise() override {}
    void PlayShowAnimation() override {}
    void PlayHideAnimation() override {}

    /// An index that no background has shows none.
    void RefreshBg(int bgIndex) const {
        for (int i = 0; i < m_bgNode->ChildCount(); ++i) m_bgNode->Child(i).SetActive(i == bgIndex);
    }
};
