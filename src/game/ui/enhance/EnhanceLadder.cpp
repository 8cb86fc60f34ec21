/*
 * Builds the column of upgrade steps with their rewards once, then refreshes it from the saved
 * progress on each enable and after a purchase. A click on the next step toggles its offer, whose
 * button leads to Buy. Buy leaves the saving to the cell, plays the climb, and refreshes when that
 * is over. Step ids count from 1, while indices into steps_ count from 0.
 */
#include "game/ui/enhance/EnhanceLadder.h"

#include "engine/core/NumberText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/services/NewAudioController.h"
#include "game/ui/enhance/UI_EnhanceCell.h"
#include "game/ui/enhance/UI_EnhanceRewardTip.h"
#include "vantor/tools/ButtonTools.h"
#include "vantor/tools/ComponentExtensions.h"

namespace {

int StepsReached() {
    return GameData::EnhanceData().front();
}

}  // namespace

void EnhanceLadder::OnCreate() {
    const ExcelConfig& tables = ExcelConfig::Instance();
    while (std::ssize(steps_) < tables.Enhance.Count()) AddStep();
    for (const RewardEnhance_Entity& reward : tables.rewardEnhance) {
        // The entry is added before the check, so that rewards_ keeps the same indices as the
        // table. Refresh relies on this to find the row of a tip.
        auto& tip = rewards_.emplace_back();
        if (!tables.Enhance.Get(reward.enhance_lv)) continue;
        // The steps must exist by now, as a tip goes into its own: level 3 belongs to steps_[2].
        tip = Instantiate(rewardTemplate, steps_[reward.enhance_lv - 1]->Object()).Get<UI_EnhanceRewardTip>();
    }
}

/// Placed by hand, since a step changes its place among its siblings when it is reached.
void EnhanceLadder::AddStep() {
    const auto step = Instantiate(stepTemplate, view->content->Object()).Get<UI_EnhanceCell>();
    UiRect& rect = *step->Get<UiRect>();
    // With steps 100 high, the third one is raised by 200 and the content becomes 300 high. The
    // size must be read before this step is added to steps_.
    const float below = rect.Height() * static_cast<float>(steps_.size());
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, below));
    view->content->SetHeight(below + rect.Height());
    Vantor::Tools::AddButtonEvent(step->item_color, {this, [this, step] { ToggleOffer(*step); }});
    steps_.push_back(step);
}

void EnhanceLadder::OnEnable() {
    Refresh();
    const auto lastIndex = static_cast<float>(std::ssize(steps_) - 1);
    view->SetScrollPosition(InverseLerp(0, lastIndex, static_cast<float>(StepsReached())));
}

void EnhanceLadder::Refresh() {
    for (int i = 0; i < std::ssize(steps_); ++i) steps_[i]->Initialise(i);
    for (std::size_t i = 0; i < rewards_.size(); ++i) {
        if (!rewards_[i]) continue;
        const RewardEnhance_Entity& reward = ExcelConfig::Instance().rewardEnhance.Data[i];
        rewards_[i]->Init(reward, rewardX);
        // Due means reached but not yet claimed. The effect has to start after Init, which
        // switches it off.
        const bool isDue = reward.enhance_lv <= StepsReached() && !GameData::IsEnhanceRewardClaimed(reward.enhance_lv);
        if (isDue) rewards_[i]->PlayAni();
    }
}

void EnhanceLadder::ToggleOffer(UI_EnhanceCell& step) {
    if (!step.IsNextStep()) return;
    NewAudioController::ClickBtn();
    step.txt_name->SetText(Formatted("Step {0}", step.EnhanceId()));
    step.txt_Description->SetText(step.GetDestription());
    for (const auto price : {step.txt_Upgrade, step.txt_Upgrade_grey}) price->SetText(ToText(step.Cost()));

    const bool isAffordable = GameData::IsGoldEnough(step.Cost());
    step.btn_Upgrade->SetActive(isAffordable);
    step.btn_Upgrade_grey->SetActive(!isAffordable);
    Vantor::Tools::AddButtonEvent(step.btn_Upgrade, {this, [this, offered = Ref(step)] { Buy(*offered); }});
    step.UpgradePopup->SetActive(!step.IsUpgradePopupShow());
}

void EnhanceLadder::Buy(UI_EnhanceCell& step) {
    // OnClickUpgrade returns nothing, so a purchase is recognised by the saved position having
    // moved.
    const int stepsBelow = StepsReached();
    step.OnClickUpgrade();
    if (StepsReached() == stepsBelow) return;

    float climbTime = UI_EnhanceCell::kEffectTime;
    if (stepsBelow == 0) {
        step.PlayLevelupEffect_New();
    } else {
        // With 4 steps reached before, steps_[3] is step 4, which the line leaves, and `step` is
        // step 5, which it enters. The two halves run one after the other, hence the doubled time.
        // The very first step has none below it and needs a single effect.
        steps_[stepsBelow - 1]->PlayLevelupEffect();
        step.PlayLevelupEffect2();
        climbTime *= 2;
    }
    // Refreshing at once would cut into the climb, since Initialise resets the line, the bar and
    // the covers.
    Vantor::Delay(*this, climbTime, [this] { Refresh(); });
}
