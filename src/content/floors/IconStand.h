#pragma once

#include "engine/scene/Component.h"

/// Stands the world canvas of a door's icons where their tails point: over the door, or a step into the room on offer
/// when that room lies beside it or toward the camera. There the bubble rises over the room that it offers, not over
/// the squad on the other side of the door. It also sizes the canvas as `SteadySize` does, first, as that would.
/// Both only while one of its bubbles shows: they are hidden for most of a raid, and all through its fights.
class IconStand : public Component {
public:
    /// How high over the door the tails point.
    explicit IconStand(float height) : height_(height) {}

    /// Where the tails point now, in the world.
    Vec3 Foot() const;

private:
    friend class IconBubble;

    void OnLateUpdate() override;

    float height_;
    int shownBubbles_ = 0;  ///< Counted by them, so that a frame need not look at each.
};

/// A bubble of a door's icons, which tells the stand of its canvas whether it shows.
class IconBubble : public Component {
public:
    explicit IconBubble(IconStand& stand) : stand_(stand) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<IconStand> stand_;
};
