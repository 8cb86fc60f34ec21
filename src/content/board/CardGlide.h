#pragma once

#include "engine/scene/Component.h"

/// Holds all that is seen of a card. The rules put a card into a slot at once; this lets its picture slide there.
/// A held card is never behind the finger: it only leans into the movement, and rises.
class CardGlide : public Component {
private:
    void OnEnable() override;
    void OnLateUpdate() override;

    Vec3 cardPosition_{};  ///< In the frame before.
    Vec3 lag_{};
    Vec3 lean_{};     ///< Level with the ground; its length is the angle.
    float lift_ = 0;  ///< From 0 at rest to 1 while held.
};
