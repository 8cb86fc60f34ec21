#pragma once

#include <vector>

#include "vantor/pages/UI_Page.h"

class ScrollView;
class UI_TrophyRewardItem;

/// The trophy road: a section for each arena, the highest at the top.
class View_TrophyPopup : public Vantor::UI_Page {
public:
    Ref<SceneObject> closeBtn;
    Ref<SceneObject> itemTemplate;
    Ref<SceneObject> contnet;  ///< The column of sections.
    Ref<ScrollView> scrollRect;

    Ref<ScrollView> ScrollRect() const { return scrollRect; }
    /// The id of the first TrophyReward row that needs at least that many trophies.
    static int FirstRowFrom(int score);

    void Initialise() override {}
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void Init();
    /// Scrolls to roughly where an arena begins.
    Routine ScrollToItem(float trophyLevel);

private:
    int itemHeight = 2340;  ///< A section's nominal height.
    float totalHeight = 0;
    float contentHeight = 0;
    int arenaCount = 0;
    std::vector<Ref<UI_TrophyRewardItem>> trophyItems;
};
