#pragma once

#include "content/widgets/Basics.h"
#include "engine/motion/FeedbackPlayer.h"

// Small motions that keep a page alive. Each plays by itself whenever its widget is shown.

/// Springs up from nothing after `delay` seconds.
FeedbackPlayer& PopIn(Holder widget, float delay = 0);
/// Swells and shrinks for ever, to ask for a press.
FeedbackPlayer& Breathe(Holder widget, float amount = 0.06F);
/// Floats up and down for ever.
FeedbackPlayer& Bob(Holder widget, float height = 14);
/// Slowly turning rays, to go behind a prize.
Image& Sunburst(Holder parent, Spot spot, Color color = Theme::kGoldText);
