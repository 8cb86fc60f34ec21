#pragma once

#include "engine/physics/Collider.h"

/// A pane that the first bullet to touch its trigger shatters.
class GlassEntity : public Component, public TriggerHandler {
public:
    void OnTriggerEntered(Collider& other) override;
};
