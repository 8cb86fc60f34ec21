/*
 * Starts the repeated action on press, replacing any repetition still running.
 */
#include "game/ui/rewards/ButtonPressHandler.h"

void ButtonPressHandler::OnPointerDown(const PointerEvent& /*event*/) {
    ForceEndPress();
    repetition_ = InvokeRepeating([this] { action(); }, startDelay, repeatRate);
}
