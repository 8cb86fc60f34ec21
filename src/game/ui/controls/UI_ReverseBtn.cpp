/*
 * Flips a direction on a click, swaps the arrows to match, and then locks itself until a cooldown
 * has run. SetReady keeps the flag, the button and the fill image in step, and CoolDown fills the
 * image again before it calls SetReady(true).
 */
#include "game/ui/controls/UI_ReverseBtn.h"

#include "engine/ui/Image.h"
#include "game/services/NewAudioController.h"
#include "vantor/tools/ButtonTools.h"

void UI_ReverseBtn::OnEnable() {
    SetReady(true);
    Vantor::Tools::AddButtonEvent(btn, {this, &UI_ReverseBtn::Reverse});
}

void UI_ReverseBtn::OnDisable() {
    fillImg->fillAmount = 1;
    Vantor::Tools::RemoveButtonEvent(btn, {this, &UI_ReverseBtn::Reverse});
}

void UI_ReverseBtn::Reverse() {
    // Reverse is public, so hiding the button is not enough to keep calls out during the cooldown.
    if (isInCd) return;
    NewAudioController::ClickBtn();
    isClockwise = !isClockwise;
    ShowDirection();
    SetReady(false);
    StartRoutine(CoolDown());
}

Routine UI_ReverseBtn::CoolDown() {
    // With a cd of 10, the fill is 0.25 after 2.5 seconds. A cd of 0 skips the loop, and so the
    // division.
    for (float waited = 0; waited < cd;) {
        waited += Time::Delta();
        fillImg->fillAmount = Clamp01(waited / cd);
        co_await NextFrame();
    }
    SetReady(true);
}

void UI_ReverseBtn::ShowDirection() {
    for (const auto arrow : {clockwise, clockwise2}) arrow->SetActive(isClockwise);
    for (const auto arrow : {anticlockwise, anticlockwise2}) arrow->SetActive(!isClockwise);
}

void UI_ReverseBtn::SetReady(bool isReady) {
    isInCd = !isReady;
    btn->SetActive(isReady);
    fillImg->fillAmount = isReady ? 1 : 0;
}
