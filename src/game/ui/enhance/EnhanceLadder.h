#pragma once

#include <vector>

#include "engine/scene/Component.h"

class ScrollView;
class UI_EnhanceCell;
class UI_EnhanceRewardTip;

/// Stacks a step for each Enhance row from the bottom up, with the rewards beside them, and offers the next step.
class EnhanceLadder : public Component {
public:
    Ref<ScrollView> view;
    Template stepTemplate;    ///< Anchored to the bottom of its parent.
    Template rewardTemplate;  ///< Goes into its step.
    float rewardX = 0;        ///< From the middle of a step.

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void AddStep();
    void Refresh();
    void ToggleOffer(UI_EnhanceCell& step);
    void Buy(UI_EnhanceCell& step);

    std::vector<Ref<UI_EnhanceCell>> steps_;
    std::vector<Ref<UI_EnhanceRewardTip>> rewards_;  ///< In table order; empty for a reward beyond the last step.
};
