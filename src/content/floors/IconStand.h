#pragma once

#include "engine/scene/Component.h"

/// Stands the world canvas of a door's icons where their tails point: over the door, or a step into the room on offer
/// when that room lies beside it or toward the camera. There the bubble rises over the room that it offers, not over
/// the squad on the other side of the door.
class IconStand : public Component {
public:
    /// How high over the door the tails point.
    explicit IconStand(float height) : height_(height) {}

    /// Where the tails point now, in the world.
    Vec3 Foot() const;

private:
    void OnLateUpdate() override;

    float height_;
};
