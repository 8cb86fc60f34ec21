#pragma once

#include "engine/physics/TriggerHandler.h"
#include "engine/scene/Component.h"

class FeedbackPlayer;

/// A pane that the first bullet to touch its trigger shatters.
class GlassEntity : public Component, public TriggerHandler {
public:
    Ref<FeedbackPlayer> FxBreak;  ///< May be missing. On another object, which outlasts the pane.

    void OnTriggerEntered(Collider& other) override;
};
