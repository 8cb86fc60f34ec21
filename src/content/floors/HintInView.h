#pragma once

#include "engine/scene/Component.h"

/// Shows the bubble on its object, which tells of a room further on, only where the view shows it whole and clear of
/// the HUD and the tip: a hint cut by the edge, or half under a counter, tells nothing. It goes at once, and comes in
/// softly, so that a view gliding past the edge of the clear screen does not make it blink.
class HintInView : public Component {
private:
    void OnLateUpdate() override;
};
