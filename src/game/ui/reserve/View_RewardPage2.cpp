/*
 * Presents a card reward and counts the new copies into a progress bar. Init works back from the
 * stock, which already includes the reward, to the count before it, shows that and starts CountUp.
 * The blue and green bars share one scale, and the animator's triggers switch between them.
 */
#include "game/ui/reserve/View_RewardPage2.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/ui/collection/UI_CardCatalogCell.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/ButtonTools.h"
#include "vantor/tools/ComponentExtensions.h"
#include "vantor/tools/ObjectTools.h"

using Vantor::UIManager;

namespace {

// Seconds.
constexpr float kCloseDelay = 0.4F;
// Longer than the close delay, so the page can be closed before the count begins.
constexpr float kCountDelay = 0.5F;
constexpr float kCountInterval = 0.1F;

// For 3 of 10 the bar stands at 0.3 and the label reads 3/10. The need is the divisor and must not
// be 0.
void ShowCount(Slider& bar, Text& label, int count, int need) {
    bar.SetValue(static_cast<float>(count) / static_cast<float>(need));
    label.SetText(Formatted("{0}/{1}", count, need));
}

}  // namespace

void View_RewardPage2::Initialise() {
    Vantor::Tools::AddButtonEvent(m_btnClose, {this, [] { UIManager::HidePage<View_RewardPage2>(); }});
}

void View_RewardPage2::PlayShowAnimation() {
    UIManager::OnPageOpened(*this);
    isPageDisplayed = true;
}

void View_RewardPage2::PlayHideAnimation() {
    UIManager::OnPageClosed(*this);
    isPageDisplayed = false;
}

void View_RewardPage2::Init(int cardId, int cardCount) {
    ShowPage();
    // Stops the count of an earlier reward, which would write to the same bars.
    StopAllRoutines();
    AllowClose(false);
    rewardCard->Init(cardId, true);

    // The card must already be in the player's data, since at() throws for an unknown id.
    const int after = GameData::HeroCardData().at(cardId).cardNum;
    const int need = ExcelConfig::Instance().Card.At(1).card_cost;
    // A card's first copy is the card itself and not among the spare ones, so the count would start below nothing.
    const int before = std::max(after - cardCount, 0);
    // A stock that already equals the need starts green.
    const bool startsBlue = before < need;
    Vantor::Tools::PlayTriggerAni(animator, startsBlue ? kBlueTrigger : kGreenTrigger);
    ShowCount(startsBlue ? *blueSlider : *greenSlider, startsBlue ? *blueText : *greenText, before, need);

    StartRoutine(CountUp(before, after, need));
    Vantor::Delay(*this, kCloseDelay, [this] { AllowClose(true); });
}

// From 8 to 12 with a need of 10, blue shows 9 and 10, the bar switches, and green goes on from 10
// to 12.
Routine View_RewardPage2::CountUp(int before, int after, int need) {
    co_await Seconds(kCountDelay);
    for (int count = before + 1; count <= after; ++count) {
        co_await Seconds(kCountInterval);
        // At exactly the need both bars are written, so blue is full and green is up to date when
        // the switch starts.
        if (count <= need) ShowCount(*blueSlider, *blueText, count, need);
        if (count >= need) ShowCount(*greenSlider, *greenText, count, need);
        // Reached at most once, and not at all if the count started at or above the need.
        if (count == need) {
            Vantor::Tools::PlayTriggerAni(animator, kBlueToGreenTrigger);
            co_await Seconds(kSwitchTime);
        }
    }
}

// Keeps the button and the continue hint in step.
void View_RewardPage2::AllowClose(bool isAllowed) {
    m_btnClose->Get<Button>()->SetEnabled(isAllowed);
    m_goContinue->SetActive(isAllowed);
}
