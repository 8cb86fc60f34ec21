#pragma once

#include "engine/motion/FeedbackPlayer.h"
#include "engine/ui/pointer/PointerHandlers.h"

/// Plays a feedback for as long as the finger is on its object, which shows where a held card would land.
class TouchGlow : public Component, public EnterHandler {
public:
    Ref<FeedbackPlayer> glow;

    void OnPointerEnter(const PointerEvent& /*event*/) override { glow->Play(); }
    void OnPointerExit(const PointerEvent& /*event*/) override { glow->Reset(); }
};
