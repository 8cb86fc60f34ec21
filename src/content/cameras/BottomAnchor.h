#pragma once

#include "engine/scene/Component.h"

/// On a screen taller than the views were composed for, the lens opens and shows more above and below the subject.
/// This keeps the bottom of the picture where it was composed, so that all that is gained lies ahead of the subject.
class BottomAnchor : public Component {
public:
    /// How far a view that stands `offset` from its subject must slide up the picture to keep its bottom edge.
    static Vec3 LiftOnThisScreen(Vec3 offset);

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Vec3 composedAim_{};
};
