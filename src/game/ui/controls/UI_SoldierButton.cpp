/*
 * Shows how many units are waiting and runs a fill image down until the next one. SetCount updates
 * the text and the effects, while SetTime and StopCountdown control the one routine that drives
 * the image.
 */
#include "game/ui/controls/UI_SoldierButton.h"

#include "engine/core/NumberText.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/save/ConstStrings.h"
#include "game/services/NewAudioController.h"
#include "vantor/tools/ButtonTools.h"

void UI_SoldierButton::Init() {
    const bool isInterrupted = Service<SaveStore>().KeyExists(ConstStrings::BattleData);
    Object().SetActive(!isInterrupted);
    if (isInterrupted) return;
    PlayFeedback(fx_show);
    Vantor::Tools::AddButtonEvent(btn_deploy, {this, &UI_SoldierButton::OnDeploy});
}

void UI_SoldierButton::OnDeploy() {
    NewAudioController::ClickBtn();
}

void UI_SoldierButton::SetCount(int currentCount, int maxCount) {
    // Counts of 1, 3, 2, 3 play the effect at 1 and at the first 3, because lastCount does not go
    // down.
    if (currentCount > lastCount) {
        lastCount = currentCount;
        PlayFeedback(fx_get);
    }
    txt_soldierCount->SetText(Formatted("{0}/{1}", currentCount, maxCount));
    obj_lightFx->SetActive(currentCount == maxCount);
}

void UI_SoldierButton::SetTime(float time) {
    totalTime = time;
    // Without this, an earlier countdown would go on and write to the same image.
    StopAllRoutines();
    StartRoutine(CountDown());
}

void UI_SoldierButton::StopCountdown() {
    StopAllRoutines();
    // A stopped routine does not reach its own last line, so the image is hidden here.
    image_fill->Object().SetActive(false);
}

Routine UI_SoldierButton::CountDown() {
    image_fill->Object().SetActive(true);
    float left = totalTime;
    // With a time of 8, the fill is 0.75 once 2 seconds have passed. A time of 0 skips the loop,
    // and so the division, and the image ends up hidden.
    while (left > 0) {
        image_fill->fillAmount = left / totalTime;
        co_await NextFrame();
        left -= Time::Delta();
    }
    image_fill->Object().SetActive(false);
}
