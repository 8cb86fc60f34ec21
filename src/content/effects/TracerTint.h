#pragma once

#include "engine/scene/Component.h"

class TrailRenderer;

/// Gives a bullet's tracer the colour of the side that fired it. Both sides draw on one pool of bullets.
class TracerTint : public Component {
public:
    explicit TracerTint(Ref<TrailRenderer> tracer) : tracer_(tracer) {}

private:
    void OnLateUpdate() override;

    Ref<TrailRenderer> tracer_;
};
