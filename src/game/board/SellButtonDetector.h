/*
 * Pointer events set one static flag, which can be read without an instance.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

class FeedbackPlayer;

/// Tells whether the finger is over the sell button.
class SellButtonDetector : public Component, public EnterHandler {
public:
    Ref<FeedbackPlayer> fx_open;
    Ref<FeedbackPlayer> fx_close;
    Ref<FeedbackPlayer> fx_idle;

    static bool IsMouseOverSellButton() { return isMouseOver_; }

    void OnPointerEnter(const PointerEvent& /*event*/) override { isMouseOver_ = true; }
    void OnPointerExit(const PointerEvent& /*event*/) override { isMouseOver_ = false; }

protected:
    // A detector that is disabled under the finger might get no exit event, which would leave the
    // flag stuck at true.
    void OnDisable() override { isMouseOver_ = false; }

private:
    static inline bool isMouseOver_ = false;
};
